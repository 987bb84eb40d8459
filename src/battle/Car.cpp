/*
 * Drives the car on two callback paths: the fixed update pushes the rigid body and limits its
 * speed, and the frame update limits its position between the last accepted x and the stop before
 * the current house. Init subscribes the fixed update and fills HP; StartGame adds the frame
 * update, the collider and the house listener, which EndGame takes away again. IsMove switches the
 * fixed update between driving and standing. At 0 HP DeathCB leaves the decision to GameControl,
 * whose answer either refills the car or plays its wreck.
 */
#include "battle/Car.h"

#include "battle/DamageControl.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "fx/Pool_Effect.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "progression/PlayerModel.h"
#include "ui/panels/FightPanel.h"

#include <algorithm>
#include <numbers>

void Car::OnCreate() {
    TopTra = node()->Find("Top");
    rigidbody = node()->Get<gc::RigidBody2D>();
    OldX = node()->Position().x;
    collider_ = node()->Get<gc::BoxCollider2D>();
    if (auto* c = collider_.Get()) c->SetEnabled(false);
    if (gc::Node* tread = node()->Find("Other/Track/Tread")) tread_ = tread->Get<gc::SpriteRenderer>();
}

void Car::Load(const nlohmann::json& fields) {
    BaseFightUnit::Load(fields);
    gc::JsonFields::Read(fields, "BoardOffset", BoardOffset);
}

float Car::Speed() const { return Const::CarSpeed * SpeedMultiple; }

// GameState starts true and EndGame clears it; from then on callers get x = -1000, far behind the
// street, while Place still gives the real position.
gc::Vec3 Car::Pos() const { return GameState ? Place() : gc::Vec3{-1000, 0, 0}; }

gc::Vec3 Car::Place() const { return place_.Of(*node()); }

// Without a player the result is 1 rather than 0, so a ratio taken against it has a divisor.
float Car::FullHP() const {
    return DataContral::Player ? DataContral::EvolveSystem().GetAttribute(AttributeType::CarHP) : 1;
}

void Car::Init() {
    RefreshSkin();
    GameSupport::OnFixedUpdate.Add(this, [this] { OnFixedUpdate(); });
    HP = FullHP();
    RefreshHP();
}

// The rank is a zero-based child index, while the sprite names count from 1: rank 2 shows the
// third hull and loads "Icon/Tank/Gear_Box_03". The animator, wheels and damage control are
// fetched again because they belong to the hull now shown.
void Car::RefreshSkin() {
    const int index = DataContral::EvolveSystem().Car.Rank();
    if (gc::Node* tanks = node()->Find("Other/Tank")) {
        for (std::size_t i = 0; i < tanks->ChildCount(); ++i) tanks->Child(i)->SetActive(static_cast<int>(i) == index);
        if (gc::Node* hull = tanks->Child(static_cast<std::size_t>(index))) {
            TankAnimator = hull->Get<gc::Animator>();
            // Without this, a second call would keep the hidden hull's wheels in the list beside
            // the new ones.
            wheels_.clear();
            for (std::size_t i = 0; i < hull->ChildCount(); ++i)
                if (hull->Child(i)->Name().starts_with("Wheel")) wheels_.emplace_back(hull->Child(i));
            damageControl = hull->Get<DamageControl>() ? hull->Get<DamageControl>() : hull->Add<DamageControl>();
            damageControl->Init(false);
        }
    }
    if (gc::Node* track = node()->Find("Other/Track")) TrackAnimator = track->Get<gc::Animator>();
    GearControl* board = GearControl::Inst.Get();
    gc::Node* bg = board ? board->node()->Find("CarBG") : nullptr;
    // The hull is already switched by now; without a board only the seat art is left as it was.
    if (!bg) return;
    const std::string rank = std::to_string(index + 1);
    if (gc::Node* seats = bg->Find("SeatList"))
        for (std::size_t i = 0; i < seats->ChildCount(); ++i) {
            gc::Node* seat = seats->Child(i);
            gc::Node* box = seat->Find("Gear_Box_01");
            if (auto* r = (box ? box : seat)->Get<gc::SpriteRenderer>()) r->SetSpritePath("Icon/Tank/Gear_Box_0" + rank);
        }
    if (gc::Node* edges = bg->Find("SeatEdgeList"))
        for (std::size_t i = 0; i < edges->ChildCount(); ++i)
            if (auto* r = edges->Child(i)->Get<gc::SpriteRenderer>()) r->SetSpritePath("Icon/Tank/Gear_Box_Edge_0" + rank);
}

void Car::StartGame() {
    if (auto* c = collider_.Get()) c->SetEnabled(true);
    GameSupport::OnUpdate.Add(this, [this] { OnUpdate(); });
    EvtDispatcher::AddListener(Events::OnHouseRefresh, EvtCallback::Bind(this, &Car::OnHouseRefresh));
    GameState = true;
    IsMove = true;
    RefreshHP();
}

// An initSpeed of 0 keeps the body's present velocity instead of stopping it. A value above
// Speed() is cut back by the next OnFixedUpdate.
void Car::StartMove(float initSpeed) {
    IsMove = true;
    if (initSpeed != 0)
        if (auto* body = rigidbody.Get()) body->SetVelocity({initSpeed, 0});
}

void Car::OnFixedUpdate() {
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body) return;
    if (IsMove) {
        // The force is either full drive or full brake, both scaled by SpeedMultiple. With a
        // Speed() of 4, a body at 3 gets +20 and one at 5 gets -25.
        const bool atSpeed = body->Velocity().x >= Speed();
        body->AddForce({(atSpeed ? kBrakeForce : kDriveForce) * SpeedMultiple, 0});
    } else {
        body->SetVelocity({0, 0});
    }
    gc::Vec2 v = body->Velocity();
    // The lower bound of 0 cancels any backward push from a collision, and the upper one holds top
    // speed even when the brake force has not yet worked.
    v.x = std::clamp(v.x, 0.0f, Speed());
    body->SetVelocity(v);
    if (auto* track = TrackAnimator.Get()) track->SetFloat("Speed", v.x / Speed());
}

void Car::OnUpdate() {
    gc::Vec3 p = node()->Position();
    if (p.x < OldX) {
        p.x = OldX;
    } else if (GameControl* game = GameControl::Inst.Get(); game && game->CurrentHouse) {
        // EnemyHouse::OnUpdate tests the same distance, so the car held here counts as in range.
        // With a house at x = 50 and a distance of 6, the car stops at 44 and the house reports
        // itself at 44.
        const float stop = game->CurrentHouse->node()->Position().x - Const::AttackHouseDistance;
        if (p.x > stop) p.x = stop;
    }
    // The node is written only when a limit applied; otherwise the body's own motion stands.
    if (p.x != node()->Position().x) node()->SetPosition(p);
    OldX = p.x;
}

void Car::LateUpdate() {
    PlaceBoard();
    // The tread lies on the road: it scrolls back by the distance driven, and the wheels turn by
    // it (a wheel's centre stands its radius above the car's ground line).
    const gc::Vec3 p = node()->Position();
    if (auto* tread = tread_.Get()) tread->SetTileOffset(p.x);
    // The angle comes from the position, not from a running sum, so it can't drift. With a radius
    // of 0.5, driving 3.14 units gives -360 degrees, one full turn.
    for (const auto& w : wheels_)
        if (gc::Node* wheel = w.Get())
            if (const float radius = wheel->Position().y - p.y; radius > 0)
                wheel->SetLocalRotation(-p.x / radius * 180 / std::numbers::pi_v<float>);
}

void Car::PlaceBoard() {
    GearControl* board = GearControl::Inst.Get();
    if (!board) return;
    const gc::Vec3 p = node()->Position();
    // Only x and y follow the car; the board keeps its own z.
    const gc::Vec3 at{p.x + BoardOffset.x, p.y + BoardOffset.y, board->node()->Position().z};
    board->node()->SetPosition(at);
}

void Car::OnHouseRefresh(const EvtParam&) {
    GameControl* game = GameControl::Inst.Get();
    // Worked out afresh from the current house, so the same event both stops the car at a building
    // in range and lets it drive when there is none.
    IsMove = !(game && game->CurrentHouse && game->CurrentHouse->IsInAttRange);
}

void Car::Damage(float value) {
    if (GearControl::Inst && GearControl::Inst->IsEdit()) return;
    BaseFightUnit::Damage(value);
}

void Car::RefreshHP() {
    if (FightPanel* panel = FightPanel::Current()) panel->RefreshCarHP(HP, FullHP());
}

void Car::DeathCB() {
    IsDeath = true;
    GameControl* game = GameControl::Inst.Get();
    if (!game) return;
    // The answer may come after the car is gone, so the callback holds a Ref and checks it instead
    // of capturing this.
    game->TryEndGame(false, [ref = gc::Ref<Car>(this)](bool revived) {
        Car* car = ref.Get();
        if (!car) return;
        if (revived) {
            car->HP = car->FullHP();
            car->RefreshHP();
            if (FightPanel* panel = FightPanel::Current()) panel->AddPower(Const::MaxPower);
            car->IsDeath = false;
            return;
        }
        if (auto* tank = car->TankAnimator.Get()) tank->SetBool("Dead", true);
        if (GearControl* board = GearControl::Inst.Get())
            for (int seat : ToolManager::getRandoms(4, 1, 19))
                if (GameSeat* s = board->GetSeat(seat))
                    if (gc::Node* fx = Pool_Effect::GetResources("Explosion_Car", 1)) fx->SetPosition(s->Pos());
        // The board disappears 0.15 s after the explosions start, so they break out over seats
        // that are still visible.
        ToolManager::inst()->DoAction(0.15f, [ref] {
            if (!ref) return;
            if (GearControl* board = GearControl::Inst.Get()) {
                if (gc::Node* bg = board->node()->Find("CarBG")) bg->SetActive(false);
                for (const auto& gear : board->AllGearList)
                    if (gear) gear->node()->SetActive(false);
            }
        });
    });
}

void Car::EndGame(bool result) {
    GameSupport::OnUpdate.Remove(this);
    EvtDispatcher::RemoveListener(Events::OnHouseRefresh, EvtCallback::Bind(this, &Car::OnHouseRefresh));
    if (auto* c = collider_.Get()) c->SetEnabled(false);
    GameState = false;
    gc::RigidBody2D* body = rigidbody.Get();
    if (body) body->SetVelocity({0, 0});
    // After a win the fixed update is still subscribed, so IsMove lets the car drive on, now
    // without the stop in front of a house. After a loss the body is locked.
    if (result) {
        IsMove = true;
    } else {
        if (body) body->SetConstraints(true, true, true);
        IsMove = false;
    }
}

// The car can be destroyed in mid-battle, and the subscribed callbacks capture this, so they must
// not outlive it.
void Car::OnDestroy() {
    GameSupport::OnUpdate.Remove(this);
    GameSupport::OnFixedUpdate.Remove(this);
    EvtDispatcher::RemoveListener(Events::OnHouseRefresh, EvtCallback::Bind(this, &Car::OnHouseRefresh));
}
