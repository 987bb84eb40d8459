#pragma once
// A 2D rigid body. Dynamic bodies are moved by the physics world and drive their node;
// kinematic and static bodies follow their node wherever game code puts it (kinematic ones
// may also be given a velocity or a MovePosition). Colliders on the node and its children
// join the body.
//
// Template fields: bodyType ("Dynamic", "Kinematic", "Static"), mass, gravityScale, drag,
// angularDrag, freezePositionX, freezePositionY, freezeRotation, velocity [x, y].
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

class b2Body;

namespace gc {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class RigidBody2D : public Component {
public:
    ~RigidBody2D() override;

    BodyType2D BodyType() const { return type_; }
    void SetBodyType(BodyType2D type);
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezePositionX() const { return freezeX_; }
    bool FreezePositionY() const { return freezeY_; }
    bool FreezeRotation() const { return freezeRotation_; }
    void SetConstraints(bool freezeX, bool freezeY, bool freezeRotation);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the point during the next physics step (sweeping, not teleporting).
    void MovePosition(Vec2 position);
    Vec2 Position() const;
    bool IsSleeping() const;
    void WakeUp();

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first rigid body on the node that is not being destroyed (what Node::Get finds, without
    // casting every component of the node).
    static RigidBody2D* On(const Node& node);
    // The nearest active rigid body on the node or its parents: the body its colliders join.
    static RigidBody2D* NearestTo(const Node* node);

    // Physics-world side.
    b2Body* Body() const { return body_; }
    // The Box2D body, made on first need while the component is active.
    b2Body* EnsureBody();
    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);
    void RefreshMass();
    // Puts the body where game code moved its node.
    void SyncFromNode();
    void BeforeStep(float dt);
    void AfterStep();

private:
    void DestroyBody();
    void ApplySettings();
    // Whether a node read at p and turned by radians stands apart from where the body was last
    // put or wrote it, beyond the rounding a read back carries.
    bool MovedFromBody(Vec2 p, float radians) const;
    PhysicsWorld2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> leaving_; // the colliders of a body being destroyed
    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1, gravityScale_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    bool freezeX_ = false, freezeY_ = false, freezeRotation_ = false;
    Vec2 velocity_; // kept while there is no body
    float angularVelocity_ = 0;
    std::optional<Vec2> moveTo_;
    Vec2 lastPosition_, frozenPosition_;
    float lastRadians_ = 0;
    std::uint64_t syncedAt_ = 0; // the transform epoch of the last look at the node
};

} // namespace gc
