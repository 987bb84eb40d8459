#pragma once
// The fire ball (function 602): it pierces, burning every fight unit on its way once with its
// contact damage, and blasts where it reaches the ground: BombDamage to everything within 3
// units on the enemy layers, a shake of the camera and an explosion.
#include "battle/Bullet_Player.h"

class Bullet_FireBall : public Bullet_Player {
public:
    static constexpr float kBlastRadius = 3, kPush = 80;
    float BombDamage = 0;

    // Takes a fire ball from the pool at from, heading for the ground point target.
    static Bullet_FireBall* Fire(gc::Vec3 from, gc::Vec3 target, float damage, float bombDamage);

    void Awake() override;

protected:
    void EndOnGround() override;
};
