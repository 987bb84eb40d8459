#pragma once
// Anything with a tint colour and alpha (sprite renderers, images, texts); colour and fade
// tweens work through it.
#include "platform/Math.h"

namespace gc {

class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace gc
