#pragma once
// A button that announces when it becomes interactable or not (InteractableEvents).
#include "platform/Button.h"
#include "ui/framework/InteractableEvents.h"

class CustomButton : public gc::Button {
public:
    InteractableEvents events;

protected:
    void OnVisualState(VisualState state) override { events.Raise(state, IsInteractable()); }
};
