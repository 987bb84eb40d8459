#pragma once
// Anything showing a picture that can be swapped by resource path (sprite renderers, images);
// animation clips key pictures through it.
#include <string>

namespace gc {

class SpriteKeyable {
public:
    virtual ~SpriteKeyable() = default;
    virtual void SetSpritePath(const std::string& path) = 0;
};

} // namespace gc
