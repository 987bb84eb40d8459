#pragma once
// Hears a widget being held: OnDown when the pointer goes down on it, OnUp when that press ends
// (wherever the pointer is then). The fight screen's accelerate button uses it.
#include "platform/Component.h"
#include "platform/PointerHandler.h"

#include <functional>

class HoldButton : public gc::Component, public gc::PointerHandler {
public:
    std::function<void()> OnDown;
    std::function<void()> OnUp;

    bool IsHeld() const { return held_; }
    void OnPointerDown(const gc::PointerEventData&) override;
    void OnPointerUp(const gc::PointerEventData&) override;

private:
    bool held_ = false;
};
