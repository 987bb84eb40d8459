#pragma once
// One place on the board that holds one gear: a game seat over the car or a ready seat below
// it. A seat only records its occupant and two permissions and answers whether a dragged gear
// may be dropped on it; the gear and the gear control decide everything else. Each seat has a
// box collider on the seat layer; disabling it makes the seat unreachable for drops.
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace gc {
class Collider2D;
}
class BaseGear;

class BaseSeat : public gc::Component {
public:
    gc::Ref<BaseGear> Gear;
    gc::Ref<gc::Collider2D> Collider;
    bool canPlace = true;
    bool canMove = true;

    void Awake() override;

    virtual void Init() {}
    virtual bool CanPlace() const { return canPlace && canMove; }
    virtual BaseSeatType SeatType() const { return BaseSeatType::Game; }
    virtual void SetGear(BaseGear* baseGear);
    // A dragged gear starts / stops hovering over the seat: the child "Select" (a highlight),
    // when the seat has one, is shown meanwhile.
    virtual void ShowSelect();
    virtual void HideSelect();

    void SetPlaceState(bool place) { canPlace = place; }
    void SetMoveState(bool move) { canMove = move; }
    // Whether selectGear, released over this seat, may be dropped here: onto an empty seat or
    // an occupant it merges with; otherwise it would be a swap, which the seat the dragged gear
    // came from must allow.
    bool CanAddGear(const BaseGear* selectGear) const;

    gc::Vec3 Pos() const;
    bool IsEmpty() const;
    bool HasGear() const { return !IsEmpty(); }
    // Enables or disables the seat's collider (when it has one).
    void SetColliderEnabled(bool enabled);

private:
    void SetSelectShown(bool shown);
};
