/*
 * Tweens a flyer's offset from the car rather than its world position, so it rides along while the
 * car drives. Each leg goes through SetMovePos, whose callback starts the next: Init begins the
 * approach, MoveToAttack reaches attack range, and ToRangomPos then re-arms itself until the level
 * stops.
 */
#include "battle/FlyEnemy.h"

#include "battle/Car.h"
#include "battle/GameControl.h"
#include "core/config/EnemyData.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tweens.h"

#include <cmath>

void FlyEnemy::OnCreate() {
    BaseEnemy::OnCreate();
    AttackPointTra = node()->Find("AttackPoint");
}

gc::Vec3 FlyEnemy::FollowPos() {
    GameControl* game = GameControl::Inst.Get();
    Car* car = game ? game->car.Get() : nullptr;
    return car ? car->node()->Position() : gc::Vec3{};
}

void FlyEnemy::Init(int index, int skin, const EnemyGroup& group) {
    BaseEnemy::Init(index, skin, group);
    Layer = gc::Layers::NameToLayer("Enemy_Fly");
    if (Layer >= 0) node()->SetLayer(Layer);
    SetMovePos({3, gc::Random::Range(1.5f, 2.0f), 0}, [this] { MoveToAttack(); });
}

void FlyEnemy::SetMovePos(gc::Vec3 offset, std::function<void()> cb) {
    MoveTweener.Kill();
    const gc::Vec3 car = FollowPos();
    // Reading the offset back from the real position lets a new leg start where the flyer is,
    // without a jump.
    Offset = node()->Position() - car;
    Offset.z = 0;
    const gc::Vec3 d = Offset - offset;
    const float speed = MoveSpeed() * SpeedScale;
    // A leg 4 long at speed 2 takes 2 seconds; a speed of zero gives no duration instead of a
    // division by zero.
    const float time = speed > 0 ? std::sqrt(d.x * d.x + d.y * d.y) / speed : 0;
    MoveTweener = gc::Tweens::To([this] { return Offset; },
                                 [this](gc::Vec3 o) {
                                     Offset = o;
                                     const gc::Vec3 at = FollowPos() + o;
                                     node()->SetPosition({at.x, at.y, node()->Position().z});
                                 },
                                 offset, time)
                      .SetEase(gc::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete(std::move(cb));
}

gc::Vec3 FlyEnemy::RandomAttackOffset() const {
    const float range = BaseData ? BaseData->AttRange : 5;
    // An AttRange of 5 gives an x between 3.5 and 6.5 ahead of the car.
    return {range + gc::Random::Range(-1.5f, 1.5f), static_cast<float>(gc::Random::RangeInclusive(2, 4)), 0};
}

void FlyEnemy::MoveToAttack() {
    SetMovePos(RandomAttackOffset(), [this] { EnterAttackRange(); });
}

void FlyEnemy::EnterAttackRange() {
    SetFloatAnimator("AttackSpeed", BaseData && BaseData->AttSpeed > 0 ? 1 / BaseData->AttSpeed : 1);
    SetBoolAnimator("IsAttackRange", true);
    IsAttackRange = true;
    SpeedScale = 0.5f;
    ToRangomPos();
}

void FlyEnemy::ToRangomPos() {
    GameControl* game = GameControl::Inst.Get();
    // Checked only between legs, so the attack animation stops once the current leg has ended.
    if (!game || !game->GameState) {
        SetBoolAnimator("IsAttackRange", false);
        return;
    }
    SetMovePos(RandomAttackOffset(), [this] { ToRangomPos(); });
}

void FlyEnemy::OnDestroy() {
    // The tween's callbacks hold this, so it must not outlive the flyer.
    MoveTweener.Kill();
    BaseEnemy::OnDestroy();
}
