/*
 * Moves a content node behind its viewport. Drags and wheel notches both end in ScrollBy, which
 * drops the movement of a switched-off axis and then clamps, while the normalised setters write a
 * position that is already in range. The content's local position is the only scroll state, and
 * the nodes are looked up by path whenever they are needed.
 */
#include "platform/ScrollRect.h"

#include "platform/Canvas.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gc {

Node* ScrollRect::Content() const { return node()->Find(contentPath_); }

// A missing node gives no slack, so the content is then held at its start.
Vec2 ScrollRect::Slack() const {
    Node* content = Content();
    Node* viewport = node()->Find(viewportPath_);
    if (!content || !viewport) return {0, 0};
    const Vec2 c = Canvas::LayoutOf(*content).rectSize, v = Canvas::LayoutOf(*viewport).rectSize;
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

// Slack is never negative, which keeps the lower bound of each clamp at or below the upper one, as
// std::clamp requires.
void ScrollRect::Clamp() {
    Node* content = Content();
    if (!content) return;
    const Vec2 slack = Slack();
    // Hanging from the top left: x runs from -slack.x to 0, y from 0 (top shown) to slack.y.
    const Vec3 p = content->LocalPosition();
    content->SetLocalPosition({std::clamp(p.x, -slack.x, 0.0f), std::clamp(p.y, 0.0f, slack.y), p.z});
}

void ScrollRect::ScrollBy(Vec2 delta) {
    Node* content = Content();
    if (!content) return;
    const Vec3 p = content->LocalPosition();
    content->SetLocalPosition({p.x + (horizontal_ ? delta.x : 0), p.y + (vertical_ ? delta.y : 0), p.z});
    Clamp();
}

// With a slack of 600, a content at y 450 gives 1 - 450 / 600 = 0.25. Content that fits counts as
// being at the top, which also avoids dividing by zero.
float ScrollRect::VerticalNormalizedPosition() const {
    const Node* content = Content();
    const float slack = Slack().y;
    return content && slack > 0 ? 1 - content->LocalPosition().y / slack : 1;
}

// Works whether or not vertical scrolling is switched on. A NaN or infinite t is ignored, since
// clamping would let NaN through into the position.
void ScrollRect::SetVerticalNormalizedPosition(float t) {
    Node* content = Content();
    if (!content || !std::isfinite(t)) return;
    const Vec3 p = content->LocalPosition();
    content->SetLocalPosition({p.x, (1 - std::clamp(t, 0.0f, 1.0f)) * Slack().y, p.z});
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const Node* content = Content();
    const float slack = Slack().x;
    return content && slack > 0 ? -content->LocalPosition().x / slack : 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    Node* content = Content();
    if (!content || !std::isfinite(t)) return;
    const Vec3 p = content->LocalPosition();
    content->SetLocalPosition({-std::clamp(t, 0.0f, 1.0f) * Slack().x, p.y, p.z});
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    // Screen pixels (y down) to canvas units (y up) of the content's parent.
    Node* content = Content();
    if (!content || !content->Parent()) return;
    // The delta is a distance, not a point: mapping both the origin and the delta and subtracting
    // cancels the translation in the inverse.
    const Affine2 inv = Canvas::LayoutOf(*content->Parent()).toScreen.Inverse();
    const Vec2 a = inv.Apply({0, 0}), b = inv.Apply(e.delta);
    ScrollBy(b - a);
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    // A notch away from the user shows what is above: the content moves down.
    ScrollBy({-e.delta.x * sensitivity_, -e.delta.y * sensitivity_});
}

void ScrollRect::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "viewport", viewportPath_);
    JsonFields::Read(fields, "content", contentPath_);
    JsonFields::Read(fields, "horizontal", horizontal_);
    JsonFields::Read(fields, "vertical", vertical_);
    JsonFields::Read(fields, "scrollSensitivity", sensitivity_);
}

} // namespace gc
