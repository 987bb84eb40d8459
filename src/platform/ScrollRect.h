#pragma once
// A scroll view: a viewport (usually with a RectMask) shows part of a larger content, which a
// drag or the mouse wheel moves. The content is kept inside: vertically its top never comes
// below the viewport's top nor its bottom above the viewport's bottom (likewise
// horizontally). The normalised position is 1 at the top (vertical) or 0 at the left
// (horizontal), as the content's top and left edges meet the viewport's.
//
// The content should hang from the viewport's top left (anchors [0, 1], pivot [0, 1]).
// Template values: "viewport" (child path, default "Viewport"), "content" (default
// "Viewport/Content"), "horizontal" (false), "vertical" (true), "scrollSensitivity" (canvas
// units per wheel notch, default 60).
#include "platform/Component.h"
#include "platform/PointerHandler.h"

#include <string>

namespace gc {

class Node;

class ScrollRect : public Component, public PointerHandler {
public:
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    // Moves the content by delta canvas units (y up), then keeps it inside.
    void ScrollBy(Vec2 delta);

    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override;
    bool HandlesScroll() const override { return true; }
    void OnScroll(const PointerEventData& e) override;
    void Load(const nlohmann::json& fields) override;

private:
    Node* Content() const;
    // How far the content can move: beyond the viewport, per axis (0 when it fits).
    Vec2 Slack() const;
    void Clamp();

    std::string viewportPath_ = "Viewport", contentPath_ = "Viewport/Content";
    bool horizontal_ = false, vertical_ = true;
    float sensitivity_ = 60;
};

} // namespace gc
