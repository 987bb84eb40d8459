/*
 * Carries out what becomes of a gear: which seat holds it, which gears touch it and how it turns.
 * TryEnterSeat checks a drop, sends a gear from a ready seat through OtherCondition first, and
 * starts IEnterSeat, which places, merges or swaps. When a gear changes seats, ExitSeat has to
 * precede EnterSeat, because one clears the seat's link to the gear and the other writes it.
 * Arrival runs OnEnterSeat, which on a game seat refreshes the neighbour links in PosFXDictionary.
 */
#include "board/BaseGear.h"

#include "board/BaseSeat.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "core/EvtDispatcher.h"
#include "core/config/GearCreatData.h"
#include "fx/AudioControl.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/Renderable.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "services/ADPlacements.h"
#include "services/SDKManager.h"
#include "ui/panels/FightPanel.h"

#include <string>

namespace {

constexpr gc::Vec2 kDirections[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}; // Up, Left, Down, Right

void CollectRenderers(gc::Node* n, std::vector<gc::Renderable*>& out) {
    for (std::size_t i = 0; i < n->ComponentCount(); ++i)
        if (auto* r = dynamic_cast<gc::Renderable*>(n->ComponentAt(i))) out.push_back(r);
    for (std::size_t i = 0; i < n->ChildCount(); ++i) CollectRenderers(n->Child(i), out);
}

} // namespace

void BaseGear::Awake() {
    Tra = node();
    GearModelTra = node()->Find("Base/GearModel");
    Collider = Get<gc::Collider2D>();
    NoMoveIconTra = node()->Find("Base/NoMove");
    if (NoMoveIconTra) NoMoveIconTra->SetActive(false);
    ADTra = node()->Find("Base/AD");
    if (ADTra) {
        ADTra->SetParent(node(), true);
        ADTra->SetAsLastSibling();
    }
    // The template orders are recorded before the first SetSortingOrder, which overwrites them; a
    // renderer added to the gear later is not in the list.
    std::vector<gc::Renderable*> found;
    CollectRenderers(node(), found);
    for (gc::Renderable* r : found) renderers_.push_back({r, r->SortingOrder()});
    SetSortingOrder(1);
}

int BaseGear::CreatID() const { return CreatData ? CreatData->ID : 0; }

int BaseGear::CreatCoin() const { return CreatData ? CreatData->Price : 0; }

// A gear without a seat counts as being on a game seat, so TryEnterSeat asks no condition of it.
BaseSeatType BaseGear::SeatType() const { return CurrentSeat ? CurrentSeat->SeatType() : BaseSeatType::Game; }

bool BaseGear::IsComplete() const { return static_cast<bool>(CurrentSeat); }

gc::Vec3 BaseGear::Pos() const { return node()->Position(); }

gc::SpriteRenderer* BaseGear::Picture() const { return GearModelTra ? GearModelTra->Get<gc::SpriteRenderer>() : nullptr; }

// Counts from the recorded base order, so calls do not pile up: base 3 gives 103 at step 1 and 903
// at step 9.
void BaseGear::SetSortingOrder(int order) {
    // Each group step lifts the gear above every gear of a lower step; the template's own
    // orders keep the parts of one gear in place.
    for (auto& r : renderers_)
        if (r.renderer) r.renderer->SetSortingOrder(order * 100 + r.baseOrder);
}

void BaseGear::EnterSeat(BaseSeat* seat, bool isInit) {
    CurrentSeat = seat;
    seat->SetGear(this);
    OldSeat = seat;
    PosOffset = {};
    RefreshMoveState();
    RefreshADState();
    // Odd and even seat IDs turn opposite ways: with IsSingular set, ID 3 gives true (+45 degrees
    // in Trigger) and ID 4 gives false (-45).
    if (seat->SeatType() == BaseSeatType::Game)
        RotateFX = GearControl::IsSingular == (static_cast<GameSeat*>(seat)->ID % 2 != 0);
    if (isInit) {
        node()->SetPosition(seat->Pos());
        OnEnterSeat(seat);
        return;
    }
    // The seat is already taken here, but OnEnterSeat waits for the arrival, because the neighbour
    // probe measures from where the gear stands.
    IsMoveing = true;
    gc::Ref<BaseSeat> target = seat;
    MoveTo(seat->Pos(), 0.15f, [this, target] {
        if (target) OnEnterSeat(target.Get());
        IsMoveing = false;
    });
}

void BaseGear::MoveTo(gc::Vec3 pos, float duration, std::function<void()> done) {
    moveTween_ = gc::Tweens::Move(node(), pos, duration);
    if (done) moveTween_.OnComplete(std::move(done));
}

void BaseGear::OnEnterSeat(BaseSeat* seat) {
    if (seat->SeatType() == BaseSeatType::Game) {
        const int id = static_cast<GameSeat*>(seat)->ID;
        // 22.5 is half of Trigger's 45-degree step. With IsSingular set, ID 3 rests at 0 and ID 4
        // at 22.5; with it clear, they change over.
        if (GearModelTra) GearModelTra->SetLocalRotation((id + (GearControl::IsSingular ? 1 : 0)) % 2 != 0 ? 22.5f : 0.f);
        // Its own probe comes first, since AroundGearChack reaches only the neighbours that this
        // one has just stored.
        ChackAroundGear();
        AroundGearChack();
        if (GearControl::Inst) GearControl::Inst->OnGearEnterSeat(this);
    }
    EvtDispatcher::Trigger(Events::OnGearEnterSeat);
}

void BaseGear::ChackAroundGear() {
    // The probe must not find the gear itself; it is passed over rather than switched off, so
    // that an advertisement lock or a tutorial mask on its collider stays as it is.
    const gc::Vec3 p = Pos();
    for (int i = 0; i < 4; ++i) {
        // The box centre lies 0.75 away and the box is 0.3 wide, so it covers 0.6 to 0.9 along its
        // direction. The first foreign collider decides, even if it carries no gear.
        const gc::Vec2 at = gc::Vec2{p.x, p.y} + kDirections[i] * kProbeDistance;
        BaseGear* found = nullptr;
        for (gc::Collider2D* hit : gc::Physics2D::OverlapBoxAll(at, {kProbeSize, kProbeSize}, 0, Const::GearLayer)) {
            if (hit == Collider.Get()) continue;
            found = hit->node()->Get<BaseGear>();
            break;
        }
        PosFXDictionary[i] = found;
    }
}

void BaseGear::AroundGearChack() {
    for (int i = 0; i < 4; ++i)
        if (BaseGear* n = PosFXDictionary[i].Get()) n->ChackAroundGear();
}

void BaseGear::ExitSeat() {
    if (!CurrentSeat) {
        gc::Log::Info("ExitSeat:CurrentSeat==null");
        return;
    }
    CurrentSeat->SetGear(nullptr);
    // The links still name the neighbours of the seat being left; they probe again and drop this
    // gear if it was dragged out of reach.
    if (CurrentSeat->SeatType() == BaseSeatType::Game) AroundGearChack();
    CurrentSeat.Reset();
}

void BaseGear::RefreshMoveState() {
    // The seat's permission follows the gear's, so a seat whose gear is locked refuses drops as
    // well.
    if (CurrentSeat) CurrentSeat->SetMoveState(canMove && !IsMoveing);
    if (NoMoveIconTra) NoMoveIconTra->SetActive(ShowNoMoveIcon && !canMove);
}

void BaseGear::RefreshADState() {
    if (CurrentSeat) CurrentSeat->SetColliderEnabled(!hasAD);
    if (Collider) Collider->SetEnabled(!hasAD);
    if (ADTra) ADTra->SetActive(hasAD);
}

void BaseGear::SetMoveState(bool state, bool showIcon) {
    canMove = state;
    ShowNoMoveIcon = showIcon;
    RefreshMoveState();
}

void BaseGear::SetADState(bool state) {
    if (state == hasAD) return;
    hasAD = state;
    RefreshADState();
}

void BaseGear::ADUnlock() {
    if (hasAD) {
        hasAD = false;
        RefreshADState();
    }
    if (CurrentSeat) OnEnterSeat(CurrentSeat.Get());
}

// The test gives the same answer with the two gears exchanged, so IEnterSeat may ask it of the
// dragged gear.
bool BaseGear::CanMerge(const BaseGear* gear) const {
    return gear && GearType() == BaseGearType::Level && gear->GearType() == GearType() && gear->GearLV() == GearLV() &&
           GearLV() < Const::MaxGearLevel;
}

void BaseGear::OnSelect(gc::Vec3 pos) {
    moveTween_.Kill();
    IsMoveing = false;
    node()->SetPosition(pos);
    SetSortingOrder(9);
}

void BaseGear::CancelSelect() { SetSortingOrder(1); }

void BaseGear::Back() {
    IsMoveing = true;
    const gc::Vec3 to = CurrentSeat ? CurrentSeat->Pos() : Pos();
    MoveTo(to, 0.15f, [this] { IsMoveing = false; });
}

void BaseGear::TryEnterSeat(BaseSeat* seat, FinishCB finishCB) {
    if (!seat || seat == CurrentSeat.Get() || !seat->CanAddGear(this)) {
        Back();
        finishCB(false);
        return;
    }
    gc::Ref<BaseSeat> target = seat;
    if (SeatType() != BaseSeatType::Ready) {
        StartCoroutine(IEnterSeat(target, std::move(finishCB)));
        return;
    }
    // A video's answer may come much later: the gear or the seat may be gone by then, or the seat
    // taken by another gear.
    gc::Ref<BaseGear> self = this;
    OtherCondition([self, target, finishCB](bool ok) {
        if (!self) {
            finishCB(false);
        } else if (ok && target && target->CanAddGear(self.Get())) {
            self->StartCoroutine(self->IEnterSeat(target, finishCB));
        } else {
            self->Back();
            finishCB(false);
        }
    });
}

void BaseGear::OtherCondition(FinishCB cb) {
    switch (ConditionType) {
    case BaseConditionType::AD: {
        gc::Ref<BaseGear> self = this;
        SDKManager::ShowRewardAD(ADPlacements::AdGear2, [self, cb](bool t) {
            // The answer goes out before self is tested, so the caller hears it even when the gear
            // is gone.
            cb(t);
            if (!t || !self) return;
            if (self->ADTra) self->ADTra->SetActive(false);
            SDKManager::SendEvent("adgear", {{"creatid", std::to_string(self->CreatID())}, {"place", "refresh"}});
        });
        return;
    }
    case BaseConditionType::Coin: {
        FightPanel* panel = FightPanel::Current();
        const int price = CreatCoin();
        if (!panel || panel->Coin < price) {
            cb(false);
            return;
        }
        panel->SetCoin(-price);
        cb(true);
        return;
    }
    case BaseConditionType::None:
        cb(true);
        return;
    }
}

gc::Routine BaseGear::IEnterSeat(gc::Ref<BaseSeat> seat, FinishCB finishCB) {
    if (!seat) co_return;
    gc::Ref<BaseGear> other = seat->Gear;
    if (!other) {
        ExitSeat();
        EnterSeat(seat.Get(), false);
        finishCB(true);
        co_return;
    }
    if (CanMerge(other.Get())) {
        IsMoveing = true;
        moveTween_ = gc::Tweens::Move(node(), seat->Pos(), 0.25f);
        co_await gc::Wait{0.25f};
        if (!seat || !other) { // the target went away meanwhile: nothing to merge with
            IsMoveing = false;
            Back();
            finishCB(false);
            co_return;
        }
        // Two gears of level 2 make creation ID 103. Both leave their seats before the merged one
        // enters, as a later ExitSeat would wipe its link.
        const int lv = GearLV();
        ExitSeat();
        DestroySelf();
        other->ExitSeat();
        other->DestroySelf();
        if (GearControl::Inst) {
            if (BaseGear* merged = GearControl::Inst->CreatGear(101 + lv)) {
                merged->EnterSeat(seat.Get(), true);
                gc::Tweens::PunchScale(merged->node(), {0.2f, 0.2f}, 0.2f, 10, 1);
            }
        }
        finishCB(true);
        AudioControl::ShowSFX("天赋或战车升级成功音效", 2);
        co_return;
    }
    BaseGear* occupant = other.Get();
    // Both gears leave before either enters: if the occupant took OldSeat first, this gear's
    // ExitSeat would clear that new link. OldSeat outlives ExitSeat, which resets CurrentSeat
    // alone.
    occupant->ExitSeat();
    ExitSeat();
    occupant->EnterSeat(OldSeat.Get(), false);
    EnterSeat(seat.Get(), false);
    // Longer than the 0.15 of the two moves, so finishCB comes after both arrivals.
    co_await gc::Wait{0.25f};
    finishCB(true);
}

void BaseGear::Trigger(float speedMultiple) {
    isTrigger = true;
    if (!GearModelTra) return;
    // The turn is relative, so the last one must reach its end first; cut off at 20 of 45 degrees,
    // it would leave the picture 25 short. A speedMultiple of 2 shortens the turn from 0.2 to 0.1.
    driveTween_.Complete();
    driveTween_ = gc::Tweens::LocalRotate(GearModelTra.Get(), RotateFX ? 45.f : -45.f, 0.2f / speedMultiple)
                      .SetRelative()
                      .SetEase(gc::Ease::Linear);
}

void BaseGear::DestroySelf() {
    if (GearControl::Inst) GearControl::Inst->RemoveGear(this);
    // Switched off before the neighbours probe, so that they no longer find this gear. The seat
    // link is not cleared here; the merge calls ExitSeat first.
    if (Collider) Collider->SetEnabled(false);
    AroundGearChack();
    if (GearControl::Inst) GearControl::Inst->OnGearEnterSeat(this);
    node()->Destroy();
}
