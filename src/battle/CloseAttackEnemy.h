#pragma once
// A close-combat walker: it walks up to 2.5 units from the car, hits what is in a box in front of
// it at its attack frame, and climbs over the zombies in its way (jumping 1.2 units per zombie in
// front); while zombies stand on it, it is pushed back so they can pass.
//
// Children: "AttackPoint".
#include "battle/GroundEnemy.h"

class CloseAttackEnemy : public GroundEnemy {
public:
    static constexpr float kRange = 2.5f, kJumpPerZombie = 1.2f, kClimbHeight = 3;
    static constexpr gc::Vec2 kHitBox{1, 0.6f};

    int UpPersonNum = 0;
    gc::Ref<gc::Node> AttackPointTra;

    void OnUpdate() override;
    void OnFreeUpdate() override;
    void OnFixedUpdate() override;
    void Attack() override;

protected:
    void OnCreate() override;
};
