#pragma once
// The cache of sprites by resource path. A path that is unsafe or names no file is reported
// once in the log and answers null; whatever shows it then draws nothing in its place.
#include "platform/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace gc {

class Sprites {
public:
    static const Sprite* Find(const std::string& path);
    // Forgets every sprite (tests; an asset folder change).
    static void Clear();

private:
    static std::map<std::string, std::unique_ptr<Sprite>>& cache();
};

} // namespace gc
