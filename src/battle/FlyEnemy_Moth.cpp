/*
 * Fires one spike bullet from the attack point towards the car.
 */
#include "battle/FlyEnemy_Moth.h"

#include "battle/Bullet_Enemy.h"
#include "fx/Pool_Effect.h"
#include "platform/Node.h"
#include "platform/Random.h"

void FlyEnemy_Moth::Attack() {
    gc::Node* point = AttackPointTra.Get();
    if (!point) return;
    const gc::Vec3 from = point->Position();
    const gc::Vec3 car = CarPos();
    // With the car 2 below the muzzle, the direction's y falls between -2 and -2.4, which scatters
    // the shots.
    const float r = gc::Random::Range(1.0f, 1.2f);
    Bullet_Enemy::Fire("Bullet_Enemy_Spikes", from, {car.x - from.x, r * (car.y - from.y)}, kBulletSpeed,
                       DamageValue());
    if (gc::Node* fx = Pool_Effect::GetResources(Pool_Effect::ZombieBlow, 1)) fx->SetPosition(from);
}
