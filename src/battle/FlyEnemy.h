#pragma once
// A flying zombie: it keeps its place relative to the car, flies in to an attack offset and then
// hovers from one random offset to the next (at half speed) for as long as the level runs; its
// attack animation loops while it is in range.
//
// Children: "AttackPoint".
#include "battle/BaseEnemy.h"
#include "platform/TweenHandle.h"

#include <functional>

class FlyEnemy : public BaseEnemy {
public:
    gc::Vec3 Offset;
    gc::TweenHandle MoveTweener;
    float SpeedScale = 1;
    gc::Ref<gc::Node> AttackPointTra;
    bool IsAttackRange = false;

    void Init(int index, int skin, const EnemyGroup& group) override;
    void SetMovePos(gc::Vec3 offset, std::function<void()> cb);
    void MoveToAttack();
    void EnterAttackRange();
    void ToRangomPos();
    void OnDestroy() override;

protected:
    void OnCreate() override;
    // The car's place to hover around (its body, also after the level ended).
    static gc::Vec3 FollowPos();
    gc::Vec3 RandomAttackOffset() const;
};
