/*
 * Adds ranged behaviour to the ground walker. The free update decides whether the car is in range
 * and whether to jump, and the fixed update turns that range flag into pushing or braking. Attack
 * launches one projectile from the attack point towards a randomly raised aim.
 */
#include "battle/RemoteAttackEnemy.h"

#include "battle/Bullet_Enemy.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteResolver.h"

#include <cmath>

void RemoteAttackEnemy::OnCreate() {
    GroundEnemy::OnCreate();
    AttackPointTra = node()->Find("AttackPoint");
}

void RemoteAttackEnemy::SwitchSkin(int id) {
    gc::Node* model = ModelTra.Get();
    gc::Node* mouth = model && model->ChildCount() > 0 ? model->Child(0) : nullptr;
    if (auto* resolver = mouth ? mouth->Get<gc::SpriteResolver>() : nullptr)
        resolver->SetCategoryAndLabel("Zombie_2_1-3_Mouth_Spit", std::to_string(id));
}

void RemoteAttackEnemy::OnFreeUpdate() {
    GroundEnemy::OnFreeUpdate();
    // The difference is signed, so a walker that is already left of the car counts as in range
    // too.
    SetAttackRange(Place().x - CarPos().x < kRange);
    gc::RigidBody2D* body = rigidbody.Get();
    if (IsAttackRange || IsJump || !body || body->Velocity().x >= 0.5f) return;
    if (Place().y < 1.2f && ChackUpper() > 0) return;
    const int n = ChackForward();
    // The jump grows with the count: three zombies ahead give 4.5.
    if (n >= 2) {
        Jump(kJumpPerZombie * static_cast<float>(n));
    } else if (n == 1) {
        // A single zombie ahead is jumped only if it moves left slower than 1: at -0.5 it is, at
        // -1.5 it is left to walk on.
        gc::RigidBody2D* front = FrontBody();
        if (front && front->Velocity().x > -1) Jump(kJumpPerZombie);
    }
}

void RemoteAttackEnemy::OnFixedUpdate() {
    if (gc::RigidBody2D* body = rigidbody.Get()) {
        if (!IsAttackRange && !IsAttacking) body->AddForce({-2, 0});
        if (IsAttackRange && !IsJump) {
            gc::Vec2 v = body->Velocity();
            // Keeps 30% of the sideways speed at each step, so 2 falls to 0.6 and then 0.18, while
            // the vertical speed is untouched. The base step below then works with the braked
            // velocity.
            v.x *= 0.3f;
            body->SetVelocity(v);
        }
    }
    GroundEnemy::OnFixedUpdate();
}

void RemoteAttackEnemy::Attack() {
    gc::Node* point = AttackPointTra.Get();
    if (!point) return;
    const gc::Vec3 from = point->Position();
    const gc::Vec3 car = CarPos();
    const float r2 = gc::Random::Range(4.0f, 8.0f), r1 = gc::Random::Range(0.8f, 1.1f);
    // The aim is raised 4 to 8 above the car and the height is then scaled by 0.8 to 1.1, so shots
    // vary. With the car at y 0, the mouth at y 1, r2 6 and r1 1, the vertical part is 5.
    Bullet_Enemy::Fire("Bullet_Enemy", from, {car.x - from.x, r1 * (car.y + r2 - from.y)}, kBulletSpeed,
                       DamageValue());
    if (gc::Node* fx = Pool_Effect::GetResources(Pool_Effect::ZombieBlow, 1)) fx->SetPosition(from);
}
