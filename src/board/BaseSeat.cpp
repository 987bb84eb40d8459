/*
 * Keeps a seat's link to its gear, its highlight and its collider, and judges whether a dragged
 * gear may be dropped on it.
 */
#include "board/BaseSeat.h"

#include "board/BaseGear.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"

void BaseSeat::Awake() { Collider = Get<gc::Collider2D>(); }

void BaseSeat::SetGear(BaseGear* baseGear) { Gear = baseGear; }

bool BaseSeat::IsEmpty() const { return !Gear; }

void BaseSeat::ShowSelect() { SetSelectShown(true); }

void BaseSeat::HideSelect() { SetSelectShown(false); }

void BaseSeat::SetSelectShown(bool shown) {
    if (gc::Node* select = node()->Find("Select")) select->SetActive(shown);
}

bool BaseSeat::CanAddGear(const BaseGear* selectGear) const {
    if (!CanPlace()) return false;
    if (IsEmpty() || Gear->CanMerge(selectGear)) return true;
    // A swap needs a seat to send the occupant to, so a null selectGear or one without a
    // CurrentSeat is refused.
    const BaseSeat* from = selectGear ? selectGear->CurrentSeat.Get() : nullptr;
    return from && from->CanPlace();
}

gc::Vec3 BaseSeat::Pos() const { return node()->Position(); }

void BaseSeat::SetColliderEnabled(bool enabled) {
    if (Collider) Collider->SetEnabled(enabled);
}
