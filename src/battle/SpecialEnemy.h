#pragma once
// The special zombie: a strong slow walker that hits everything in a box around it, pays fight
// coins when it dies and falls slowly (its body stays 10 s). A freeze slows only its animation.
//
// Children: "AttackPoint".
#include "battle/BaseEnemy.h"

namespace gc {
class RigidBody2D;
}

class SpecialEnemy : public BaseEnemy {
public:
    static constexpr float kRange = 3.5f, kPush = -5, kCorpseTime = 10;
    static constexpr gc::Vec2 kHitBox{1.5f, 1.5f};

    gc::Ref<gc::RigidBody2D> rigidbody;
    gc::Ref<gc::Node> AttackPointTra;
    bool IsAttackRange = false;

    void Init(int index, int skin, const EnemyGroup& group) override;
    void Damage(float value) override;
    void DeathCB() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Attack() override;

protected:
    void OnCreate() override;

private:
    gc::Routine ICorpse();
};
