/*
 * Sends a piercing ball from the pool towards a ground point and blasts where it lands. Fire sets
 * the contact damage and the separate blast damage, the base class handles the hits on the way,
 * and EndOnGround adds the blast.
 */
#include "battle/Bullet_FireBall.h"

#include "battle/CameraControl.h"
#include "battle/WeaponHit.h"
#include "core/Const.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"

#include <cmath>
#include <numbers>

void Bullet_FireBall::Awake() {
    Bullet_Player::Awake();
    IsPenetrate = true;
    DamageSource = 602;
}

Bullet_FireBall* Bullet_FireBall::Fire(gc::Vec3 from, gc::Vec3 target, float damage, float bombDamage) {
    gc::Node* n = Pool_OBJ::GetResources("Bullet_FireBall", 1.0f);
    auto* ball = n ? n->Get<Bullet_FireBall>() : nullptr;
    if (!ball) return nullptr;
    n->SetPosition(from);
    // The rotation is also the direction of the push: a GetAngle result of 0 gives -90, so the
    // force is (0, -80), straight down.
    const float angle = -(90 - ToolManager::GetAngle(from, target));
    n->SetRotation(angle);
    ball->Reset();
    const float rad = angle * std::numbers::pi_v<float> / 180;
    if (auto* body = ball->rigidbody.Get()) body->AddForce(gc::Vec2{std::cos(rad), std::sin(rad)} * kPush);
    ball->SetDamage(damage);
    ball->BombDamage = bombDamage;
    return ball;
}

void Bullet_FireBall::EndOnGround() {
    // Kept before the base call returns the node to the pool, as the blast and its effect need the
    // landing point.
    const gc::Vec3 p = node()->Position();
    Bullet_Player::EndOnGround();
    AudioControl::ShowSFX("火球爆炸", 2);
    if (CameraControl* cam = CameraControl::Inst.Get()) cam->ShakeCam(0.5f, 0.125f);
    WeaponHit::HurtInCircle({p.x, p.y}, kBlastRadius, Const::EnemyLayer, BombDamage, DamageSource);
    if (gc::Node* fx = Pool_Effect::GetResources("Explosion_02", 1)) fx->SetPosition(p);
}
