/*
 * Turns a held press into repeated clicks with two timers counted in Update: the first must pass
 * LongPressTime, then the second passes TrigerEvtTime again and again. Letting go resets both.
 */
#include "ui/framework/LongPressButton.h"

#include "platform/JsonFields.h"
#include "platform/Time.h"

#include <algorithm>
#include <nlohmann/json.hpp>

void LongPressButton::Update() {
    const float dt = gc::Time::deltaTime();
    if (!IsPressed()) {
        LongPressTimeValue = 0;
        TrigerEvtTime = 0.15f;
        TrigerEvtTimeValue = 0;
        return;
    }
    if (LongPressTimeValue <= LongPressTime) {
        LongPressTimeValue += dt;
    } else if (TrigerEvtTimeValue <= TrigerEvtTime) {
        TrigerEvtTimeValue += dt;
    } else {
        TrigerEvtTimeValue = 0;
        if (IsInteractable()) {
            Click();
            // Successive waits are 0.15, 0.13, 0.11, 0.09, 0.07, 0.05 and then 0.03 s, where the
            // floor holds.
            TrigerEvtTime = std::max(TrigerEvtTime - 0.02f, 0.03f);
        }
        TrigerEvtTimeValue += dt;
    }
}

void LongPressButton::OnPointerClick(const gc::PointerEventData& e) {
    if (!IsInteractable()) {
        // Runs over a copy, so a callback may change the list.
        const auto run = OnUnableClickEvt;
        for (const auto& cb : run) cb();
    }
    gc::Button::OnPointerClick(e);
}

void LongPressButton::Load(const nlohmann::json& fields) {
    gc::Button::Load(fields);
    gc::JsonFields::Read(fields, "LongPressTime", LongPressTime);
}
