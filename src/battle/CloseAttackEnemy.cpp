/*
 * Adds close combat to GroundEnemy: the free update counts the zombies on top and, if there are
 * none, those in front, and the fixed update turns the first count, UpPersonNum, into a push.
 */
#include "battle/CloseAttackEnemy.h"

#include "core/Const.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/RigidBody2D.h"

void CloseAttackEnemy::OnCreate() {
    GroundEnemy::OnCreate();
    AttackPointTra = node()->Find("AttackPoint");
}

void CloseAttackEnemy::OnUpdate() {
    // The walker's place is worked out once for its shadow and its range.
    const gc::Vec3 p = Place();
    ShowShadow(p);
    SetAttackRange(p.x - CarPos().x < kRange);
}

void CloseAttackEnemy::OnFreeUpdate() {
    GroundEnemy::OnFreeUpdate();
    if (!IsJump && Place().y < kClimbHeight) {
        UpPersonNum = ChackUpper();
        // A walker with others on top leaves before the forward check, so it doesn't jump under
        // its load.
        if (UpPersonNum > 0) return;
    } else {
        UpPersonNum = 0;
    }
    gc::RigidBody2D* body = rigidbody.Get();
    if (!IsJump && body && body->Velocity().x < 0.5f)
        if (const int n = ChackForward(); n > 0) Jump(kJumpPerZombie * static_cast<float>(n));
}

void CloseAttackEnemy::OnFixedUpdate() {
    // Two zombies on top give 10 × 2 + 5 = 25 to the right, against the walking direction;
    // otherwise a slight -0.1 pulls left.
    if (gc::RigidBody2D* body = rigidbody.Get())
        body->AddForce({UpPersonNum > 0 && !IsJump ? 10.0f * static_cast<float>(UpPersonNum) + 5 : -0.1f, 0});
    GroundEnemy::OnFixedUpdate();
}

void CloseAttackEnemy::Attack() {
    gc::Node* point = AttackPointTra.Get();
    if (!point) return;
    const gc::Vec3 p = point->Position();
    gc::Collider2D* hit = gc::Physics2D::OverlapBox({p.x, p.y}, kHitBox, 0, Const::CarLayer);
    if (!hit) return;
    if (auto* unit = hit->node()->GetInParent<BaseFightUnit>()) unit->Damage(DamageValue());
}
