#pragma once
// A thrown bomb (a dynamic body on the bomb layer, which meets only the ground). Its creator
// places it, calls Init and gives it a throw velocity. At its first landing the fuse starts;
// from then on every physics step slows it down until it rests. The general bomb then blasts
// at most 25 victims within 2 × Range on the enemy layers. Bombs come from the scene's pool:
// going back (disabled) clears the landing, so the next take starts a fresh fall.
#include "platform/Component.h"
#include "platform/ContactListener2D.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>

namespace gc {
class RigidBody2D;
}

class BaseBomb : public gc::Component, public gc::ContactListener2D {
public:
    // The function whose damage its blast counts as (the bomb gear).
    static constexpr int kFuncID = 301;
    static constexpr std::size_t kMaxVictims = 25;
    static constexpr float kFuse = 1;

    float Damage = 0;
    bool IsOnPlane = false;
    float Range = 1;
    gc::Ref<gc::RigidBody2D> rigidbody;

    virtual void Init(float damage, float rang);
    // The throw: velocity v and a random backspin of 270 to 400 degrees a second.
    void AddVelocity(gc::Vec2 force);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const gc::Collision2D& collision) override;

protected:
    virtual gc::Routine IBomb();
    // The fuse's common start: the wait, the flight picture while its tutorial is due, then the
    // blast sound.
    gc::Routine IFuse(float seconds);
    // Hands the bomb back and leaves the named effect at its place, scaled by Range.
    void Explode(const std::string& effect);

private:
    void OnFixedUpdate();
};
