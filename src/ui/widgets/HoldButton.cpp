/*
 * Turns pointer events into a held state; an up without a down before it is ignored.
 */
#include "ui/widgets/HoldButton.h"

void HoldButton::OnPointerDown(const gc::PointerEventData&) {
    held_ = true;
    if (OnDown) OnDown();
}

void HoldButton::OnPointerUp(const gc::PointerEventData&) {
    if (!held_) return;
    held_ = false;
    if (OnUp) OnUp();
}
