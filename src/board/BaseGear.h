#pragma once
// One gear on the board: a toothed disc that sits on a seat, is picked up and dragged, moves
// into a seat or back with a short animation, merges with an equal level gear, swaps places
// with another gear, knows its four neighbours and turns when the main gear drives it. The
// gear control creates gears, feeds them the finger and asks them to enter seats; the gear
// decides what a drop means.
//
// Template children: "Base/GearModel" (the turning picture, a SpriteRenderer), "Base/NoMove"
// (lock icon), "Base/AD" (advertisement badge, moved to the top when the gear is made). The
// gear's own node carries a circle collider on the gear layer.
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"

#include <array>
#include <functional>
#include <vector>

namespace gc {
class Collider2D;
class Node;
class Renderable;
class SpriteRenderer;
}
class BaseSeat;
struct GearCreatData;

class BaseGear : public gc::Component {
public:
    using FinishCB = std::function<void(bool)>;

    gc::Ref<gc::Node> Tra;
    gc::Ref<BaseSeat> CurrentSeat;
    gc::Ref<BaseSeat> OldSeat;
    gc::Vec3 PosOffset{};
    gc::Ref<gc::Node> GearModelTra;
    gc::Ref<gc::Collider2D> Collider;
    int ID = 0;
    bool RotateFX = true;
    std::array<gc::Ref<BaseGear>, 4> PosFXDictionary{}; // by PosFXType
    bool isTrigger = false;
    bool canMove = true;
    bool hasAD = false;
    bool ShowNoMoveIcon = true;
    gc::Ref<gc::Node> NoMoveIconTra;
    const GearCreatData* CreatData = nullptr;
    BaseConditionType ConditionType = BaseConditionType::None;
    gc::Ref<gc::Node> ADTra;
    bool IsMoveing = false;

    // Neighbour probe: a box of this size this far from the gear in each direction.
    static constexpr float kProbeSize = 0.3f;
    static constexpr float kProbeDistance = 0.75f;

    void Awake() override;

    virtual void Init(const GearCreatData* creatData) { CreatData = creatData; }
    virtual int CreatID() const;
    virtual BaseGearType GearType() const { return BaseGearType::Level; }
    virtual void EnterSeat(BaseSeat* seat, bool isInit);
    virtual void Trigger(float speedMultiple);

    int CreatCoin() const;
    BaseSeatType SeatType() const;
    bool CanMove() const { return canMove && !IsMoveing; }
    bool HasAD() const { return hasAD; }
    gc::Vec3 Pos() const;
    bool IsComplete() const;
    BaseGear* Neighbour(PosFXType fx) const { return PosFXDictionary[static_cast<int>(fx)].Get(); }

    void ExitSeat();
    // Resolves a drop onto seat (null: the finger was over no seat); finishCB(true) when the
    // gear ended in a new place, false when it went back.
    void TryEnterSeat(BaseSeat* seat, FinishCB finishCB);
    void OnSelect(gc::Vec3 pos);
    void CancelSelect();
    void Back();
    // Asked on the gear on the target seat with the dragged gear.
    bool CanMerge(const BaseGear* gear) const;
    void SetMoveState(bool state, bool showIcon);
    void SetADState(bool state);
    void ADUnlock();
    void DestroySelf();
    void ChackAroundGear();
    void AroundGearChack();
    void ResetState() { isTrigger = false; }
    void RefreshMoveState();
    void RefreshADState();
    // Level of a level gear, 0 for the other kinds.
    virtual int GearLV() const { return 0; }
    // Draw order of the whole gear: 9 while it is held, 1 otherwise.
    void SetSortingOrder(int order);
    // The turning picture.
    gc::SpriteRenderer* Picture() const;

protected:
    void OnEnterSeat(BaseSeat* seat);

private:
    void OtherCondition(FinishCB cb);
    gc::Routine IEnterSeat(gc::Ref<BaseSeat> seat, FinishCB finishCB);
    void MoveTo(gc::Vec3 pos, float duration, std::function<void()> done);

    struct SortedRenderer {
        gc::Ref<gc::Renderable> renderer;
        int baseOrder;
    };
    std::vector<SortedRenderer> renderers_;
    // The running move (into a seat, back to it or toward a merge); a pick-up stops only this,
    // so a merge's punch on the same node still ends at the gear's own size.
    gc::TweenHandle moveTween_;
    // The running turn of a drive: the picture's only tween, so a new drive ends it by its handle
    // instead of looking through every running tween for the picture's.
    gc::TweenHandle driveTween_;
};
