#pragma once
// The rectangle of a UI node, laid out against its parent's rectangle like a UI rect transform:
// anchors (0–1 of the parent, from its bottom left), a pivot (0–1 of its own rectangle), a size
// delta added to the anchored span, and the anchored position, which is the node's local
// position (x, y, y up, in canvas units) so that moves, scales and rotations of the node act on
// the widget. Canvas units are reference pixels divided by the canvas scale factor.
//
// Template values: "anchorMin", "anchorMax", "pivot", "size" (the size delta) — each [x, y].
// A UI node without a RectTransform fills its parent's rectangle.
#include "platform/Affine2.h"
#include "platform/ClipRect.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace gc {

// Where a UI node lies: its rectangle in its own space (origin at the pivot, y up) and the map
// from that space to the reference frame of the screen.
struct RectLayout {
    Affine2 toScreen;
    Vec2 rectMin;
    Vec2 rectSize;
    // Set inside a mask: only this part of the screen shows the node and can hit it.
    bool clipped = false;
    ClipRect clip{};

    // The layout of a child node inside this one.
    RectLayout Child(const Node& child) const;
    // The same with the child's rectangle already found (LayoutParts; null for a plain node).
    RectLayout Child(const Node& child, const RectTransform* rect) const;
    Vec2 Corner(float fx, float fy) const { return toScreen.Apply({rectMin.x + rectSize.x * fx, rectMin.y + rectSize.y * fy}); }
    Vec2 Center() const { return Corner(0.5f, 0.5f); }
    // Inside the rectangle and, when clipped, inside the clip.
    bool Contains(Vec2 screen) const;
    // The upright screen box around the rectangle.
    ClipRect ScreenBounds() const;
};

class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The node's current layout, found by walking up to its canvas (identity outside one).
    RectLayout Layout() const;
    // Centre of the rectangle in the reference frame.
    Vec2 ScreenCenter() const { return Layout().Center(); }

    void Load(const nlohmann::json& fields) override;

private:
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

} // namespace gc
