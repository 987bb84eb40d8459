#pragma once
// Maps world points to the 1080 × 2340 reference frame of the screen (origin top left, y down).
// Until a camera takes over, the view is centred on the world origin at 100 pixels per unit.
#include "platform/Math.h"
#include "platform/Screen.h"

#include <functional>

namespace gc {

class View {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 2340;
    static constexpr float kPixelsPerUnit = 100;

    static Vec2 WorldToReference(Vec3 world) { return mapper_ ? mapper_(world) : DefaultMap(world); }
    static void SetMapper(std::function<Vec2(Vec3)> mapper) { mapper_ = std::move(mapper); }
    static Vec2 DefaultMap(Vec3 w) {
        const Vec2 screen = Screen::Size();
        return {screen.x / 2 + w.x * kPixelsPerUnit, screen.y / 2 - w.y * kPixelsPerUnit};
    }

private:
    static inline std::function<Vec2(Vec3)> mapper_;
};

} // namespace gc
