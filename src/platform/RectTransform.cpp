/*
 * Derives each UI node's rectangle from its parent's. The parent's layout goes in, the child's
 * local position, rotation and scale are folded into one map to the screen, and the mask's clip is
 * handed down unchanged. Hit tests and screen bounds then work through that same map, so they
 * agree with what is laid out.
 */
#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/JsonFields.h"
#include "platform/LayoutParts.h"
#include "platform/Node.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

RectLayout RectLayout::Child(const Node& child) const { return Child(child, LayoutParts::Of(child).rect); }

RectLayout RectLayout::Child(const Node& child, const RectTransform* rt) const {
    const Vec3 local = child.LocalPosition();
    if (!rt) {
        // A plain node fills its parent, moved by its own transform.
        return {toScreen * Affine2::TRS(local.xy(), child.LocalRotation(), child.LocalScale()), rectMin, rectSize,
                clipped, clip};
    }
    const Vec2 aMin = rt->AnchorMin(), aMax = rt->AnchorMax(), pivot = rt->Pivot();
    const Vec2 span{(aMax.x - aMin.x) * rectSize.x, (aMax.y - aMin.y) * rectSize.y};
    // With a parent 400 wide starting at -200, anchors 0 and 1, pivot 0.5 and a size delta of -20,
    // the span is 400, the size 380, the anchor point 0 and the new left edge -190.
    const Vec2 size = rt->SizeDelta() + span;
    const Vec2 anchorRef{rectMin.x + rectSize.x * aMin.x + span.x * pivot.x,
                         rectMin.y + rectSize.y * aMin.y + span.y * pivot.y};
    const Vec2 pivotPos = anchorRef + local.xy();
    return {toScreen * Affine2::TRS(pivotPos, child.LocalRotation(), child.LocalScale()),
            {-pivot.x * size.x, -pivot.y * size.y}, size, clipped, clip};
}

bool RectLayout::Contains(Vec2 screen) const {
    if (clipped && !clip.Contains(screen)) return false;
    // Tested in the rectangle's own space, so rotated and scaled widgets hit correctly; points on
    // the edges count as inside.
    const Vec2 p = toScreen.Inverse().Apply(screen);
    return p.x >= rectMin.x && p.x <= rectMin.x + rectSize.x && p.y >= rectMin.y && p.y <= rectMin.y + rectSize.y;
}

ClipRect RectLayout::ScreenBounds() const {
    // Starts from a real corner, as a zero box would stretch the result to the origin.
    ClipRect box{Corner(0, 0), Corner(0, 0)};
    for (const Vec2 c : {Corner(1, 0), Corner(1, 1), Corner(0, 1)}) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

Vec2 RectTransform::AnchoredPosition() const { return node()->LocalPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 local = node()->LocalPosition();
    node()->SetLocalPosition({p.x, p.y, local.z});
}

RectLayout RectTransform::Layout() const { return Canvas::LayoutOf(*node()); }

void RectTransform::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "anchorMin", anchorMin_);
    JsonFields::Read(fields, "anchorMax", anchorMax_);
    JsonFields::Read(fields, "pivot", pivot_);
    JsonFields::Read(fields, "size", sizeDelta_);
}

} // namespace gc
