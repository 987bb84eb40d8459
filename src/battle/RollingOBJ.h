#pragma once
// The rolling boulder (function 501): it grows to 2.5 times its size while dropping from the
// gear to the ground, bounces once, then rolls forward at 6 units a second, spinning, for 1.5 s
// and goes back to the scene's pool. Every fight unit it touches takes its damage once per
// contact. Going back stops its tweens and turns the picture upright for the next take.
//
// Children: "Model" (the spinning picture).
#include "platform/Component.h"
#include "platform/ContactListener2D.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace gc {
class RigidBody2D;
class SpriteRenderer;
} // namespace gc

class RollingOBJ : public gc::Component, public gc::ContactListener2D {
public:
    // The function whose damage it counts as (the roller gear).
    static constexpr int kFuncID = 501;
    static constexpr float kGrowTo = 2.5f, kFallSpeed = 8, kRollSpeed = 6, kRollTime = 1.5f;

    float Damage = 0;
    gc::Ref<gc::SpriteRenderer> Model;
    gc::Ref<gc::RigidBody2D> rigidbody;
    bool IsRolling = false;

    void Init(float damage);

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(gc::Collider2D* other) override;

private:
    gc::Routine IRoll();
    float modelRotation_ = 0;
};
