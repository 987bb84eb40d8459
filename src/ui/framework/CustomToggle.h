#pragma once
// A toggle that announces when it becomes interactable or not (InteractableEvents).
#include "platform/Toggle.h"
#include "ui/framework/InteractableEvents.h"

class CustomToggle : public gc::Toggle {
public:
    InteractableEvents events;

protected:
    void OnVisualState(VisualState state) override { events.Raise(state, IsInteractable()); }
};
