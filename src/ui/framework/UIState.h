#pragma once
// Whether the pointer is over this widget: set as it enters, cleared one frame after it leaves.
#include "platform/Component.h"
#include "platform/PointerHandler.h"
#include "platform/Routine.h"

class UIState : public gc::Component, public gc::PointerHandler {
public:
    bool IsFocuse = false;

    void OnPointerEnter(const gc::PointerEventData&) override;
    void OnPointerExit(const gc::PointerEventData&) override;

private:
    gc::Routine ILeave();
    gc::RoutineId leaving_;
};
