#pragma once
// A pooled projectile with a trigger collider: it flies for SleepTime seconds and goes back to
// the pool, or stops at the first thing its layer touches, which takes its damage when it is a
// fight unit. Creators place it, call Reset, then give it a velocity and its Damage.
//
// Template values: "SleepTime", "IsPenetrate".
#include "platform/Component.h"
#include "platform/ContactListener2D.h"
#include "platform/Ref.h"

namespace gc {
class Collider2D;
class RigidBody2D;
} // namespace gc

class BaseBullet : public gc::Component, public gc::ContactListener2D {
public:
    float m_Damage = 0;
    gc::Ref<gc::Collider2D> Collider;
    gc::Ref<gc::RigidBody2D> rigidbody;
    float SleepTime = 2;
    bool IsDestroy = false;
    bool IsPenetrate = false;

    float Damage() const { return m_Damage; }
    void SetDamage(float damage) { m_Damage = damage; }
    virtual void Reset();
    void OnTriggerEnter2D(gc::Collider2D* other) override;
    virtual void Trigger(gc::Collider2D* other);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    // The lifetime: a frame, then SleepTime seconds of game time, then back to the pool. A
    // countdown rather than a routine, so a bullet taken from the pool allocates nothing.
    void Update() override;

protected:
    void BackToPool();
    // Stops the two-second lifetime of this flight.
    void StopLife() { living_ = false; }

private:
    float lifeLeft_ = 0;
    bool living_ = false, firstFrame_ = false;
};
