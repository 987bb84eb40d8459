#pragma once
// A spitting walker: it stops about 5 units from the car and spits arcing projectiles at it; it
// jumps over a slow zombie in its way, or over two or more.
//
// Children: "AttackPoint". Its skin changes only the mouth (the model's first part).
#include "battle/GroundEnemy.h"

class RemoteAttackEnemy : public GroundEnemy {
public:
    static constexpr float kRange = 5, kJumpPerZombie = 1.5f, kBulletSpeed = 10;

    gc::Ref<gc::Node> AttackPointTra;

    void SwitchSkin(int id) override;
    void OnFreeUpdate() override;
    void OnFixedUpdate() override;
    void Attack() override;

protected:
    void OnCreate() override;
};
