#pragma once
// A zombie on foot: it slides towards the car on the ground of its lane (zombies of one lane push
// and climb over each other), jumps over the ones in its way, and counts the zombies in its
// three query boxes "Forward", "Up" and "Down" (colliders used only for their size). A shadow
// shows while it stands on the ground.
#include "battle/BaseEnemy.h"
#include "battle/KeptPlace.h"

#include <vector>

namespace gc {
class BoxCollider2D;
class Collider2D;
class RigidBody2D;
} // namespace gc

class GroundEnemy : public BaseEnemy {
public:
    static constexpr float kLaneDepth = 0.75f, kLaneJitter = 0.25f, kFallSpeed = -5, kJumpPush = -5;
    // A zombie pushed through the road (a hard shove of the car can press one under it) is out of
    // the fight once it is this far below the ground line: it dies there, so its area can end.
    static constexpr float kLostDepth = -5;
    // A look counts the zombies in its box up to this many.
    static constexpr int kMaxCounted = 5;

    // What every physics step and frame reads comes first, next to the base's speed fields (and
    // the close walker's count after the looks), so a walker's tick touches few cache lines.
    gc::Ref<gc::RigidBody2D> rigidbody;
    bool IsAttackRange = false;
    bool IsJump = false;
    gc::Vec2 CustomVelocity;
    float CustomVelocityTime = 0;

private:
    KeptPlace place_;

public:
    gc::Ref<gc::Node> ShadowTra;
    gc::Ref<gc::BoxCollider2D> ForwardCollider, UpCollider, DownCollider;
    gc::Ref<gc::Node> TopTra;

    void Init(int index, int skin, const EnemyGroup& group) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    virtual void OnFreeUpdate();
    void CustomEvent(const std::string& key) override;
    void OnDestroy() override;

    void Jump(float h);
    static float GetVelocity(float h, float gravityScale);
    int ChackForward() const;
    int ChackUpper() const;
    int ChackDown() const;
    // The zombie keeps this velocity (a 0 component keeps its own) for time seconds.
    void AddCustomAction(gc::Vec2 velocity, float time);

protected:
    void OnCreate() override;
    // The walker's world place (kept between its reads while nothing moved it).
    gc::Vec3 Place() { return place_.Of(*node()); }
    // The shadow shows while the zombie, at world point at, stands on the ground.
    void ShowShadow(gc::Vec3 at);
    // The attack range follows the animator's bool "IsAttackRange".
    void SetAttackRange(bool inRange);
    // The first other zombie in the forward box, or null.
    gc::RigidBody2D* FrontBody() const;

private:
    int Count(const gc::BoxCollider2D* box) const;
    // Whether the shadow was last shown (-1: not set yet). Only ShowShadow shows and hides it, so
    // a frame that would set it as it is does not reach for the shadow's node at all.
    int shadowShown_ = -1;
    // What the last look for the zombie in front found; kept so that every look reuses its room.
    mutable std::vector<gc::Collider2D*> hits_;
};
