/*
 * Keeps a hover flag; entering stops a pending ILeave, so a quick return stays focused.
 */
#include "ui/framework/UIState.h"

void UIState::OnPointerEnter(const gc::PointerEventData&) {
    StopCoroutine(leaving_);
    IsFocuse = true;
}

void UIState::OnPointerExit(const gc::PointerEventData&) { leaving_ = StartCoroutine(ILeave()); }

gc::Routine UIState::ILeave() {
    co_await gc::NextFrame{};
    IsFocuse = false;
}
