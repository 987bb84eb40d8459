#pragma once
// Data documents of one kind (animator controllers, animation clips), read once by resource
// path from assets/<folder>/<path>.json with T::Parse and kept for the run. A missing or
// damaged document is reported once, with the field at fault, and stays none.
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace gc {

template <class T>
class AssetCache {
public:
    static std::shared_ptr<const T> Get(const std::string& kind, const std::string& folder, const std::string& path) {
        static std::map<std::string, std::shared_ptr<const T>> cache;
        if (auto it = cache.find(path); it != cache.end()) return it->second;
        std::string error;
        std::shared_ptr<T> asset;
        if (!Paths::IsSafeResourcePath(path)) {
            error = "bad resource path";
        } else if (const nlohmann::json* doc = Resources::LoadJson(folder + "/" + path + ".json", &error)) {
            asset = std::make_shared<T>();
            if (!T::Parse(*doc, *asset, error)) asset.reset();
        }
        if (!asset) Log::Error(kind + " \"" + path + "\": " + error);
        cache[path] = asset;
        return asset;
    }
};

} // namespace gc
