#include "battle/BaseUAV.h"

#include "battle/BaseEnemy.h"
#include "battle/Bullet_Player.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "core/config/GearFuncData.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// A node's world place read once for all the drones that read it before it moves: kept with the
// node and the transform epoch it was read at, and read again when that node, or one above it,
// has moved since. Unlike a component's own KeptPlace it is shared by every drone, so it names
// the node by handle: the node one drone read may be gone when the next asks. The drones aim at
// the nearest zombie's x.
struct SharedPlace {
    gc::Ref<gc::Node> node;
    std::uint64_t epoch = 0;
    gc::Vec3 position;
};
SharedPlace nearestZombie;

// Inline: every drone asks every frame, and the kept place mostly holds.
[[gnu::always_inline]] inline gc::Vec3 PlaceOf(SharedPlace& kept, const gc::Node* n) {
    if (!kept.node.Names(n) || n->MovedSince(kept.epoch)) kept = {n, gc::Node::TransformEpoch(), n->Position()};
    return kept.position;
}

// The world frame of the drones' parent (the pool's node), which every flight step takes its
// new place back into: kept the same way.
struct KeptFrame {
    gc::Ref<gc::Node> node;
    std::uint64_t epoch = 0;
    gc::Node::Frame frame{};
};
KeptFrame droneParent;

} // namespace

void BaseUAV::Awake() { ModelListTra = node()->Find("ModelList"); }

void BaseUAV::OnDisable() {
    // Back in the pool: what this flight started stops, and its gun turns back to rest.
    MoveTweener.Kill();
    GameSupport::OnUpdate.Remove(this);
    StopCounting();
    if (gc::Node* gun = AttackPointTra.Get()) gun->SetLocalRotation(gunRest_);
}

void BaseUAV::OnDestroy() {
    MoveTweener.Kill();
    GameSupport::OnUpdate.Remove(this);
    StopCounting();
}

void BaseUAV::Init(const GearFuncData* data, float damage) {
    Damage = damage;
    Data = data;
    SpeedScale = 1;
    IsAttackRange = false;
    IsDying = false;
    if (gc::Node* list = ModelListTra.Get(); list && list->ChildCount() > 0) {
        const int rank = DataContral::Player ? DataContral::EvolveSystem().Weapon2.Rank() : 0;
        const std::size_t skin = std::min<std::size_t>(static_cast<std::size_t>(std::max(rank, 0)), list->ChildCount() - 1);
        for (std::size_t i = 0; i < list->ChildCount(); ++i) list->Child(i)->SetActive(i == skin);
        gc::Node* model = list->Child(skin);
        animator = model->Get<gc::Animator>();
        AttackPointTra = model->Find("Scale/Main/Weaapon");
        if (gc::Node* gun = AttackPointTra.Get()) gunRest_ = gun->LocalRotation();
    }
    Offset = node()->Position() - CarPos();
    SetMovePos({gc::Random::Range(2.f, 3.f), gc::Random::Range(3.5f, 9.f), 0}, [this] { MoveToAttack(); });
    GameSupport::OnUpdate.Add(this, [this] { AimGun(); });
}

gc::Vec3 BaseUAV::CarPos() const {
    GameControl* game = GameControl::Inst.Get();
    Car* c = game ? game->car.Get() : nullptr;
    return c ? c->Place() : gc::Vec3{};
}

void BaseUAV::PlaceAt(gc::Vec3 world) {
    gc::Node* self = node();
    const gc::Node* parent = self->Parent();
    if (!parent) return self->SetPosition(world);
    if (!droneParent.node.Names(parent) || parent->MovedSince(droneParent.epoch))
        droneParent = {parent, gc::Node::TransformEpoch(), parent->WorldFrame()};
    self->SetPositionIn(droneParent.frame, world);
}

void BaseUAV::SetMovePos(gc::Vec3 target, std::function<void()> done) {
    MoveTweener.Kill();
    const float duration = (Offset - target).Length() / (MoveSpeed * SpeedScale);
    MoveTweener = gc::Tweens::To([this] { return Offset; },
                                 [this](gc::Vec3 v) {
                                     Offset = v;
                                     PlaceAt(CarPos() + Offset);
                                 },
                                 target, duration)
                      .SetEase(gc::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete(std::move(done));
}

void BaseUAV::MoveToAttack() {
    SetMovePos({AttRange + gc::Random::Range(-1.5f, 1.5f), gc::Random::Range(7.f, 9.5f), 0}, [this] { EnterAttackRange(); });
}

void BaseUAV::EnterAttackRange() {
    if (auto* a = animator.Get()) {
        a->SetFloat("AttackSpeed", Data && Data->Value1 > 0 ? 1 / Data->Value1 : 1);
        a->SetBool("IsAttackRange", true);
    }
    IsAttackRange = true;
    SpeedScale = 0.25f;
    ToRangomPos();
    StartCoroutine(ILife());
    StartCoroutine(IFire());
    if (GameControl* game = GameControl::Inst.Get(); game && game->GameState) {
        counted_ = true;
        game->AddAttackUAVNum();
    }
}

void BaseUAV::ToRangomPos() {
    GameControl* game = GameControl::Inst.Get();
    if (game && game->GameState) {
        SetMovePos({AttRange + gc::Random::Range(-1.5f, 1.5f), gc::Random::Range(7.f, 9.5f), 0}, [this] { ToRangomPos(); });
        return;
    }
    if (auto* a = animator.Get()) a->SetBool("IsAttackRange", false);
    IsAttackRange = false;
    StopCounting();
}

void BaseUAV::StopCounting() {
    if (!counted_) return;
    counted_ = false;
    if (GameControl* game = GameControl::Inst.Get()) game->RemoveAttackUAVNum();
}

gc::Routine BaseUAV::IFire() {
    // The gun's rhythm: one shot every Value1 seconds while in range (the skin's animator, when it
    // has one, shows the firing at the same speed).
    const float interval = Data && Data->Value1 > 0 ? Data->Value1 : 1;
    while (IsAttackRange && !IsDying) {
        co_await gc::Wait{interval};
        if (IsAttackRange && !IsDying) OnAttack("General");
    }
}

gc::Routine BaseUAV::ILife() {
    co_await gc::Wait{std::max(0.f, (Data ? Data->Value3 : 1) - 1)};
    IsDying = true;
    if (auto* a = animator.Get()) a->SetBool("IsDying", true);
    co_await gc::Wait{1};
    if (auto* a = animator.Get()) a->SetBool("IsAttackRange", false);
    IsAttackRange = false;
    StopCounting();
    MoveTweener.Kill();
    const float y = node()->Position().y;
    gc::Tweens::MoveY(node(), 0, std::max(y, 0.f) / kFallSpeed)
        .SetEase(gc::Ease::InSine)
        .OnComplete([n = gc::Ref<gc::Node>(node())] {
            if (!n) return;
            const gc::Vec3 p = n->Position();
            Pool_OBJ::Release(n.Get());
            if (gc::Node* fx = Pool_Effect::GetResources(Pool_Effect::GrenadeBlast, 1)) fx->SetPosition(p);
        });
}

gc::Vec3 BaseUAV::TargetPoint(gc::Vec3 gunPos) const {
    GameControl* game = GameControl::Inst.Get();
    if (game)
        if (BaseEnemy* enemy = game->NearbyEnemy()) {
            return {PlaceOf(nearestZombie, enemy->node()).x, 0.3f, 0};
        }
    if (game)
        if (EnemyHouse* house = game->CurrentHouse.Get(); house && house->IsInAttRange) return house->AttackPos();
    return gunPos - gc::Vec3{0, 3, 0};
}

void BaseUAV::AimGun() {
    gc::Node* gun = AttackPointTra.Get();
    if (!gun) return;
    // The gun sits seven nodes deep and every drone aims every frame: its place and turn come in
    // one pass over its kept ancestors; setting the turn under its parent's is SetRotation.
    const gc::Node::WorldPlace place = gun->PlaceAlong(gunAncestors_);
    const float want = ToolManager::GetAngle2D(place.position, TargetPoint(place.position)) + 90;
    const float delta = ToolManager::WrapDegrees(want - place.rotation);
    gun->SetLocalRotation(place.rotation + delta * kGunBlend - place.parentRotation);
}

void BaseUAV::OnAttack(const std::string&) {
    gc::Node* n = Pool_OBJ::GetResources("Bullet_Gatling", 1.0f);
    auto* bullet = n ? n->Get<BaseBullet>() : nullptr;
    if (!bullet) return;
    // The shot leaves from the gun's place along its turn (the drone's own without a gun), read
    // once over the gun's kept ancestors.
    const gc::Node* gun = AttackPointTra.Get();
    const gc::Node::WorldPlace place =
        gun ? gun->PlaceAlong(gunAncestors_) : gc::Node::WorldPlace{node()->Position(), node()->Rotation(), 0};
    const float rad = place.rotation * std::numbers::pi_v<float> / 180;
    const gc::Vec3 up{-std::sin(rad), std::cos(rad), 0};
    n->SetPosition(place.position - up * kBulletOffset);
    n->SetRotation(place.rotation - 90);
    bullet->Reset();
    const float heading = (place.rotation - 90) * std::numbers::pi_v<float> / 180;
    if (auto* body = bullet->rigidbody.Get())
        body->AddForce(gc::Vec2{std::cos(heading), std::sin(heading)} * (Const::BulletSpeed * 1.5f));
    bullet->SetDamage(Damage);
}
