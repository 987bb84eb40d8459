/*
 * Launches a pooled projectile at a constant starting speed and turns it with its velocity each
 * frame. Fire returns null when the pool has no such bullet.
 */
#include "battle/Bullet_Enemy.h"

#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"

#include <cmath>
#include <numbers>

Bullet_Enemy* Bullet_Enemy::Fire(const std::string& name, gc::Vec3 from, gc::Vec2 aim, float speed, float damage) {
    gc::Node* n = Pool_OBJ::GetResources(name, 1.0f);
    Bullet_Enemy* bullet = n ? n->Get<Bullet_Enemy>() : nullptr;
    if (!bullet) return nullptr;
    n->SetPosition(from);
    bullet->Reset();
    const float length = std::sqrt(aim.x * aim.x + aim.y * aim.y);
    // Dividing by the length makes speed independent of the aim's distance: aim (-3, 4) at speed
    // 10 gives (-6, 8). A zero aim has no direction and flies left.
    const gc::Vec2 dir = length > 0 ? aim * (1 / length) : gc::Vec2{-1, 0};
    if (auto* body = bullet->rigidbody.Get()) body->SetVelocity(dir * speed);
    bullet->SetDamage(damage);
    return bullet;
}

void Bullet_Enemy::Update() {
    BaseBullet::Update();
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body) return;
    const gc::Vec2 vel = body->Velocity();
    // A resting body has no direction, so it keeps its last rotation.
    if (vel.x == 0 && vel.y == 0) return;
    const float a = std::atan2(vel.y, vel.x) * 180 / std::numbers::pi_v<float>;
    node()->SetRotation(vel.x > 0 ? a + 180 : a);
}

void Bullet_Enemy::Trigger(gc::Collider2D* other) {
    if (gc::Node* fx = Pool_Effect::GetResources("028_wagon_hit", 1)) fx->SetPosition(node()->Position());
    BaseBullet::Trigger(other);
}
