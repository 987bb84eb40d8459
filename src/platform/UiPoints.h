#pragma once
// Converts points between the world, the screen (the 1080 × 2340 reference frame, y down) and
// a UI node's rectangle (its own space: origin at the pivot, y up, canvas units).
#include "platform/Math.h"

#include <optional>

namespace gc {

class Node;

class UiPoints {
public:
    // Through the main camera (or the default view).
    static Vec2 WorldToScreen(Vec3 world);
    // The point of the plane z = planeZ under a screen point, through the main camera; none
    // without a camera.
    static std::optional<Vec3> ScreenToWorld(Vec2 screen, float planeZ = 0);
    static Vec2 ScreenToLocal(const Node& ui, Vec2 screen);
    static Vec2 LocalToScreen(const Node& ui, Vec2 local);
};

} // namespace gc
