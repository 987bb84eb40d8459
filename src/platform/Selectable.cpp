/*
 * Tracks whether a widget is pressed or interactable and shows the result on its target graphic.
 * Pointer events, disabling and SetInteractable change the flags and then call Apply, which
 * derives the look from them and tells the subclass through OnVisualState. Apply does nothing
 * until Start has found the target and saved its own colour.
 */
#include "platform/Selectable.h"

#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"

#include <nlohmann/json.hpp>

namespace gc {

namespace {

Color Tint(Color base, Color by) { return {base.r * by.r, base.g * by.g, base.b * by.b, base.a * by.a}; }

// An absent key stays distinct from a given colour, as Apply leaves the graphic's colour alone
// when neither tint is set.
std::optional<Color> ReadColor(const nlohmann::json& fields, const char* key) {
    if (!fields.contains(key)) return std::nullopt;
    Color c{};
    JsonFields::Read(fields, key, c);
    return c;
}

} // namespace

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Dropping the press keeps the widget from looking pressed when it is made interactable again.
    if (!on) pressed_ = false;
    Apply();
}

Selectable::VisualState Selectable::State() const {
    if (!interactable_) return VisualState::Disabled;
    return pressed_ ? VisualState::Pressed : VisualState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    Apply();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    Apply();
}

// The release may never arrive once the component is disabled, so the press ends here.
void Selectable::OnDisable() {
    if (!pressed_) return;
    pressed_ = false;
    Apply();
}

void Selectable::Start() {
    Node* at = targetPath_.empty() ? node() : node()->Find(targetPath_);
    if (at) target_ = at->Get<Graphic>();
    // The colour has to be read before the first Apply, which may tint it.
    if (target_) base_ = target_->GetColor();
    started_ = true;
    Apply();
}

void Selectable::Apply() {
    if (!started_) return;
    const VisualState state = State();
    if (Graphic* g = target_.Get()) {
        const std::optional<Color>& tint = state == VisualState::Pressed    ? pressedColor_
                                           : state == VisualState::Disabled ? disabledColor_
                                                                            : std::optional<Color>{};
        // The tint always starts from the saved colour, so repeated presses do not darken it
        // further: a red of 0.8 under a tint of 0.5 shows 0.4, then returns to 0.8.
        if (pressedColor_ || disabledColor_) g->SetColor(tint ? Tint(base_, *tint) : base_);
        if (disabledGrey_)
            if (auto* image = dynamic_cast<Image*>(g)) image->SetGrey(state == VisualState::Disabled);
    }
    // Subclasses are told even when there is no target graphic.
    OnVisualState(state);
}

void Selectable::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "interactable", interactable_);
    JsonFields::Read(fields, "targetGraphic", targetPath_);
    pressedColor_ = ReadColor(fields, "pressedColor");
    disabledColor_ = ReadColor(fields, "disabledColor");
    JsonFields::Read(fields, "disabledGrey", disabledGrey_);
}

} // namespace gc
