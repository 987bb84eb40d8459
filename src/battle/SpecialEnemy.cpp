/*
 * Drives a walker through its rigid body. The frame update keeps the range flag and its animator
 * value in step, and the fixed update reads that flag to decide whether to push on. Attack deals
 * its damage through a box query, and DeathCB strips the body of its physics before a routine
 * removes the node.
 */
#include "battle/SpecialEnemy.h"

#include "battle/DamageControl.h"
#include "core/Const.h"
#include "core/config/EnemyData.h"
#include "platform/Collider2D.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/RigidBody2D.h"
#include "ui/panels/FightPanel.h"
#include "ui/widgets/ProgressUI.h"

#include <algorithm>

void SpecialEnemy::OnCreate() {
    BaseEnemy::OnCreate();
    rigidbody = node()->Get<gc::RigidBody2D>();
    AttackPointTra = node()->Find("AttackPoint");
}

void SpecialEnemy::Init(int index, int skin, const EnemyGroup& group) {
    BaseEnemy::Init(index, skin, group);
    Layer = gc::Layers::NameToLayer("Enemy_Special");
    // A negative number means the layer was not found, and the node then keeps the layer it has.
    if (Layer >= 0) node()->SetLayer(Layer);
    if (auto* body = rigidbody.Get()) body->SetVelocity({-MoveSpeed(), -5});
}

void SpecialEnemy::Damage(float value) {
    if (auto* dc = damageControl.Get()) dc->ShowDamage();
    bool isCrit = false;
    const float final = RollDamage(value, isCrit);
    AdjustHP(-final);
    ShowNumber(value, isCrit);
}

void SpecialEnemy::OnUpdate() {
    const bool inRange = node()->Position().x - CarPos().x < kRange;
    // Goes on only when the flag flips, so the animator is set once per change and not every
    // frame.
    if (inRange == IsAttackRange) return;
    IsAttackRange = inRange;
    SetBoolAnimator("IsAttackRange", inRange);
}

void SpecialEnemy::OnFixedUpdate() {
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body || IsDeath) return;
    if (!IsAttackRange) body->AddForce({kPush, 0});
    gc::Vec2 v = body->Velocity();
    // Leftward speed is capped at MoveSpeed and rightward speed at 10, and what is left of a
    // rightward push is halved at each step: 12 becomes 10, then 5.
    v.x = std::clamp(v.x, -MoveSpeed(), 10.0f);
    if (v.x > 0) v.x *= 0.5f;
    body->SetVelocity(v);
}

void SpecialEnemy::Attack() {
    const gc::Vec3 p = node()->Position();
    int hits = 0;
    // Centred one unit above the node, the box reaches from 0.25 to 1.75 above it and 0.75 to
    // either side.
    for (gc::Collider2D* c : gc::Physics2D::OverlapBoxAll({p.x, p.y + 1}, kHitBox, 0, Const::PlayerLayer)) {
        if (auto* unit = c->node()->GetInParent<BaseFightUnit>()) unit->Damage(DamageValue());
        // Every collider found counts towards the limit of five, whether or not it belongs to a
        // fight unit.
        if (++hits == 5) break;
    }
}

void SpecialEnemy::DeathCB() {
    BeginDeath(3);
    if (FightPanel* panel = FightPanel::Current())
        panel->ShowOneCurrency(node()->Position(), static_cast<float>(Data.Reward));
    // With its collider gone the body has nothing to rest on, so below it is stopped and
    // constrained to stay where it died.
    if (auto* c = node()->Get<gc::Collider2D>()) c->Destroy();
    if (auto* body = rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetConstraints(true, true, true);
    }
    if (auto* bar = HpProgress.Get()) bar->node()->SetActive(false);
    SetTriggerAnimator("Death");
    // The node stays active for the death animation and removes itself when the routine ends.
    StartCoroutine(ICorpse());
}

gc::Routine SpecialEnemy::ICorpse() {
    co_await gc::Wait{kCorpseTime};
    node()->Destroy();
}
