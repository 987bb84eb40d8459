#pragma once
// A combat drone (function 401). It flies from the gear to a point above and ahead of the car,
// then keeps choosing new points in its attack range while the level runs, its gun turned towards
// the nearest zombie (or the house in range) and firing a pooled "Bullet_Gatling" every Value1
// seconds. While it attacks the battle counts it (the gatling loop plays). After Value3 seconds it
// dies: it stops counting, drops to the ground, blows up and goes back to the pool.
//
// Children: "ModelList" with one skin per weapon rank, each holding its gun at "Scale/Main/Weaapon".
#include "battle/IAttack.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TweenHandle.h"

struct GearFuncData;
namespace gc {
class Animator;
}

class BaseUAV : public gc::Component, public IAttack {
public:
    static constexpr float kFallSpeed = 8, kGunBlend = 0.05f, kBulletOffset = 0.3f;

    gc::Vec3 Offset;
    gc::TweenHandle MoveTweener;
    float SpeedScale = 1;
    bool IsAttackRange = false;
    bool IsDying = false;
    const GearFuncData* Data = nullptr;
    float AttRange = 5;
    float MoveSpeed = 5;
    gc::Ref<gc::Node> ModelListTra;
    gc::Ref<gc::Node> AttackPointTra;
    gc::Ref<gc::Animator> animator;
    float Damage = 0;

    void Init(const GearFuncData* data, float damage);
    // Whether the battle counts this drone as attacking.
    bool Counted() const { return counted_; }

    void StartAttack(const std::string&) override {}
    void OnAttack(const std::string& key) override;
    void EndAttack(const std::string&) override {}
    void CustomEvent(const std::string&) override {}

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetMovePos(gc::Vec3 target, std::function<void()> done);
    void MoveToAttack();
    void EnterAttackRange();
    void ToRangomPos();
    gc::Vec3 CarPos() const;
    // SetPosition(world) for the drone's root, its parent's frame kept for all the drones.
    void PlaceAt(gc::Vec3 world);
    // Where the gun at gunPos aims: the nearest zombie, else the house in range, else below it.
    gc::Vec3 TargetPoint(gc::Vec3 gunPos) const;
    void AimGun();
    // Stops counting as attacking, once.
    void StopCounting();
    gc::Routine ILife();
    gc::Routine IFire();

    bool counted_ = false;
    float gunRest_ = 0; // the gun's own turn in the template
    // The gun's ancestors as last seen: the aim reads them side by side every frame.
    gc::Node::Ancestry gunAncestors_;
};
