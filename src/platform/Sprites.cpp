/*
 * Resolves resource paths to Sprite objects and owns them in one map. Find touches the disk only
 * for a path it has not met, and remembers failures too, so a file added later stays unseen until
 * Clear.
 */
#include "platform/Sprites.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <filesystem>

namespace gc {

std::map<std::string, std::unique_ptr<Sprite>>& Sprites::cache() {
    static std::map<std::string, std::unique_ptr<Sprite>> sprites;
    return sprites;
}

const Sprite* Sprites::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& sprites = cache();
    if (auto it = sprites.find(path); it != sprites.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (!Paths::IsSafeResourcePath(path)) {
        Log::Error("sprite path \"" + path + "\" is not a resource path");
    } else {
        const std::string base = Paths::AssetsDir() + "/sprites/" + path;
        // The SVG wins when both files exist. With the error code, a failed check counts as no
        // file instead of throwing.
        for (const char* ext : {".svg", ".png"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(base + ext, ec)) {
                sprite = std::make_unique<Sprite>(path, base + ext);
                break;
            }
        }
        if (!sprite) Log::Error("sprite \"" + path + "\" not found (no " + base + ".svg or .png); it is not drawn");
    }
    // A missing sprite is remembered as null so it is reported once.
    return sprites.emplace(path, std::move(sprite)).first->second.get();
}

// Destroys the sprites, so pointers obtained from Find must not be used afterwards.
void Sprites::Clear() { cache().clear(); }

} // namespace gc
