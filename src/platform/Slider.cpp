/*
 * Turns pointer positions and direct calls into one stored value and mirrors it in the anchors of
 * the fill and handle nodes. Presses and drags become a 0 to 1 fraction, which SetNormalizedValue
 * maps to the range and SetValue clamps, stores, shows and announces.
 */
#include "platform/Slider.h"

#include "platform/Canvas.h"
#include "platform/JsonFields.h"
#include "platform/LayoutParts.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gc {

void Slider::SetValue(float value, bool notify) {
    // NaN would pass through clamp unchanged and, being unequal to itself, count as a change each
    // time.
    if (!std::isfinite(value)) return;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    Show();
    if (!notify) return;
    // The copy keeps the loop valid when a listener adds another, which could reallocate
    // listeners_. Passing value_ means that if a listener sets the value again, those after it get
    // the newer one.
    const auto run = listeners_;
    for (const auto& l : run) l(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) return;
    min_ = min;
    max_ = max;
    SetValue(value_, false);
    // SetValue returns before Show when the value stays the same, yet its place may move: 5 sits
    // at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    Show();
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { FromPointer(e.position); }

void Slider::FromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectLayout layout = Canvas::LayoutOf(*node());
    if (layout.rectSize.x <= 0) return;
    const Vec2 local = layout.toScreen.Inverse().Apply(screen);
    // With a left edge of -100 and a width of 200, a local x of 50 gives 0.75; positions beyond
    // the ends are clamped.
    SetNormalizedValue((local.x - layout.rectMin.x) / layout.rectSize.x);
}

void Slider::Show() {
    const float t = NormalizedValue();
    if (Node* fill = node()->Find(fillPath_))
        if (auto* rect = LayoutParts::Of(*fill).rect) rect->SetAnchors({0, rect->AnchorMin().y}, {t, rect->AnchorMax().y});
    if (Node* handle = node()->Find(handlePath_))
        if (auto* rect = LayoutParts::Of(*handle).rect) rect->SetAnchors({t, rect->AnchorMin().y}, {t, rect->AnchorMax().y});
}

void Slider::Awake() { Show(); }

void Slider::Load(const nlohmann::json& fields) {
    Selectable::Load(fields);
    JsonFields::Read(fields, "minValue", min_);
    JsonFields::Read(fields, "maxValue", max_);
    // Written as a negation so that a NaN bound also falls back to 0 to 1.
    if (!(max_ >= min_)) {
        JsonFields::Warn(fields, "maxValue", "is below minValue; the range 0 to 1 is used");
        min_ = 0;
        max_ = 1;
    }
    JsonFields::Read(fields, "wholeNumbers", wholeNumbers_);
    JsonFields::Read(fields, "value", value_);
    value_ = std::clamp(std::isfinite(value_) ? value_ : min_, min_, max_);
    JsonFields::Read(fields, "fill", fillPath_);
    JsonFields::Read(fields, "handle", handlePath_);
}

} // namespace gc
