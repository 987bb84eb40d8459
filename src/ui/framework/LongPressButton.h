#pragma once
// A button that repeats its click while held: after LongPressTime (2 s) the click fires every
// TrigerEvtTime, starting at 0.15 s and 0.02 s shorter each time down to 0.03 s; letting go
// starts over. A click while it is not interactable first raises OnUnableClickEvt.
#include "platform/Button.h"

#include <functional>
#include <vector>

class LongPressButton : public gc::Button {
public:
    float LongPressTime = 2.0f;
    float LongPressTimeValue = 0;
    float TrigerEvtTime = 0.15f;
    float TrigerEvtTimeValue = 0;
    std::vector<std::function<void()>> OnUnableClickEvt;

    void Update() override;
    void OnPointerClick(const gc::PointerEventData& e) override;
    void Load(const nlohmann::json& fields) override;
};
