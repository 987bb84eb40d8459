#pragma once
// The two announcements of CustomButton and CustomToggle: onInteractableOn hears the widget's
// interactable flag, onInteractableOff its negation, when the widget starts and after each
// change of its look to normal or disabled.
#include "platform/Selectable.h"

#include <functional>
#include <vector>

struct InteractableEvents {
    std::vector<std::function<void(bool)>> onInteractableOn;
    std::vector<std::function<void(bool)>> onInteractableOff;

    void Raise(gc::Selectable::VisualState state, bool interactable) const {
        if (state == gc::Selectable::VisualState::Pressed) return;
        const auto on = onInteractableOn, off = onInteractableOff;
        for (const auto& cb : on) cb(interactable);
        for (const auto& cb : off) cb(!interactable);
    }
};
