/*
 * Moves points between spaces by handing world points to the view or main camera, and taking UI
 * points through the node's current canvas layout.
 */
#include "platform/UiPoints.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/View.h"

namespace gc {

Vec2 UiPoints::WorldToScreen(Vec3 world) { return View::WorldToReference(world); }

std::optional<Vec3> UiPoints::ScreenToWorld(Vec2 screen, float planeZ) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldOnPlane(screen, planeZ);
}

Vec2 UiPoints::ScreenToLocal(const Node& ui, Vec2 screen) {
    // The inverse of toScreen, so it undoes LocalToScreen for the same layout.
    return Canvas::LayoutOf(ui).toScreen.Inverse().Apply(screen);
}

Vec2 UiPoints::LocalToScreen(const Node& ui, Vec2 local) { return Canvas::LayoutOf(ui).toScreen.Apply(local); }

} // namespace gc
