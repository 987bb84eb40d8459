/*
 * Flips an on/off state through SetIsOn, which first clears the group's other toggles, then
 * updates the check graphic and last runs the listeners.
 */
#include "platform/Toggle.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/ToggleGroup.h"

#include <nlohmann/json.hpp>

namespace gc {

ToggleGroup* Toggle::Group() const {
    for (Node* n = node()->Parent(); n; n = n->Parent())
        if (auto* g = n->Get<ToggleGroup>()) return g;
    return nullptr;
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    // isOn_ is already set here, and the group turns the others off with SetIsOn(false), which
    // skips this branch, so the calls cannot go round in circles.
    if (on)
        if (ToggleGroup* g = Group()) g->NotifyOn(this);
    Show();
    if (!notify) return;
    const auto run = listeners_; // a listener may add listeners
    for (const auto& l : run) l(on);
}

void Toggle::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    ToggleGroup* g = Group();
    if (isOn_ && g && !g->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::Show() {
    if (Node* check = node()->Find(graphicPath_)) check->SetActive(isOn_);
}

void Toggle::Awake() { Show(); }

void Toggle::Load(const nlohmann::json& fields) {
    Selectable::Load(fields);
    JsonFields::Read(fields, "isOn", isOn_);
    JsonFields::Read(fields, "graphic", graphicPath_);
}

} // namespace gc
