/*
 * Carries a bomb from its first contact to its blast. The first collision sets IsOnPlane, starts
 * IBomb and subscribes the braking step; IBomb waits in IFuse, hurts a circle around the bomb and
 * ends in Explode, which releases the node. OnDisable removes the subscription and the landed flag
 * together, so neither carries over into the next throw.
 */
#include "battle/BaseBomb.h"

#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"
#include "tutorial/TutorialManager.h"

void BaseBomb::Awake() { rigidbody = node()->Get<gc::RigidBody2D>(); }

void BaseBomb::OnDisable() {
    GameSupport::OnFixedUpdate.Remove(this);
    IsOnPlane = false;
}

void BaseBomb::OnDestroy() { GameSupport::OnFixedUpdate.Remove(this); }

// The second argument goes unused: Range becomes 1, which gives IBomb a blast radius of 2.
void BaseBomb::Init(float damage, float) {
    Damage = damage;
    Range = 1;
}

void BaseBomb::AddVelocity(gc::Vec2 force) {
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body) return;
    body->SetVelocity(force);
    body->SetAngularVelocity(static_cast<float>(gc::Random::RangeInclusive(-400, -270)));
}

void BaseBomb::OnCollisionEnter2D(const gc::Collision2D&) {
    // Later bounces collide too; without this check each would start another fuse.
    if (IsOnPlane) return;
    IsOnPlane = true;
    StartCoroutine(IBomb());
    GameSupport::OnFixedUpdate.Add(this, [this] { OnFixedUpdate(); });
}

void BaseBomb::OnFixedUpdate() {
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body) return;
    // The factors apply per physics step, so a speed of 10 drops to 7, then 4.9. Below a speed of
    // 0.1 (0.01 squared) the bomb stops dead.
    gc::Vec2 v = body->Velocity() * 0.7f;
    float spin = body->AngularVelocity() * 0.9f;
    if (v.x * v.x + v.y * v.y < 0.01f) {
        v = {0, 0};
        spin = 0;
    }
    body->SetVelocity(v);
    body->SetAngularVelocity(spin);
}

gc::Routine BaseBomb::IFuse(float seconds) {
    co_await gc::Wait{seconds};
    // The first blast a player sees may come with the picture that explains the bombs' flight.
    if (DataContral::playerData && DataContral::playerData->ShowFlyTutorial) {
        DataContral::playerData->ShowFlyTutorial = false;
        TutorialManager::ShowFlyTutorial();
    }
    AudioControl::ShowSFX("手雷爆炸", 4);
}

gc::Routine BaseBomb::IBomb() {
    co_await IFuse(kFuse);
    const gc::Vec3 p = node()->Position();
    WeaponHit::HurtInCircle({p.x, p.y}, Range * 2, Const::EnemyLayer, Damage, kFuncID, kMaxVictims);
    Explode(Pool_Effect::GrenadeBlast);
}

void BaseBomb::Explode(const std::string& effect) {
    // Read before the release, because the node belongs to the pool afterwards.
    const gc::Vec3 p = node()->Position();
    Pool_OBJ::Release(node());
    if (effect.empty()) return;
    if (gc::Node* fx = Pool_Effect::GetResources(effect, Range)) fx->SetPosition(p);
}
