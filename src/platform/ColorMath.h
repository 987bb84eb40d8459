#pragma once
// Colour blending shared by renderers.
#include "platform/Math.h"

namespace gc {

constexpr Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace gc
