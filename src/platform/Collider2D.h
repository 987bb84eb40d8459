#pragma once
// Base of the 2D colliders (box, circle, polygon). A collider joins the nearest active rigid
// body on its node or its parents; without one it is a static collider that follows its node.
// Solid colliders push each other; triggers only report contacts (ContactListener2D).
// Shapes take the node's scale when the collider is built; Refresh() rebuilds it after a
// change of shape fields, offset, trigger flag or material.
//
// Template fields: isTrigger (bool), offset [x, y], density, friction, bounciness.
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstddef>
#include <cstdint>

class b2Body;
class b2Fixture;
class b2Shape;

namespace gc {

class PhysicsWorld2D;
class RigidBody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    // The rigid body this collider moves with, or null for a static collider.
    RigidBody2D* AttachedRigidbody() const { return attached_; }
    // Rebuilds the shape from the current fields and node scale.
    void Refresh();
    // True once the shape exists in the physics world.
    bool IsBuilt() const { return fixture_ != nullptr; }
    // The world box around the shape as the physics world holds it (false while not built); for
    // a quiet collider, where its node is now (where the next query that sees it puts it).
    bool Bounds(Vec2& center, Vec2& size) const;
    // True while its body of its own is in the world's quiet world (see PhysicsWorld2D).
    bool IsQuiet() const { return quiet_; }

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Physics-world side.
    // Where a collider's own points go in the frame of the body it is attached to.
    struct BodyFrame {
        const Node* node = nullptr;
        Vec2 bodyPosition;
        float bodyRadians = 0;
        Vec2 ToBody(Vec2 local) const; // a point in the collider's node space
        float Radians() const;         // the node's turn relative to the body
        Vec2 Scale() const;            // the node's world scale (absolute)
    };
    void Build(PhysicsWorld2D& world);
    void ForgetFixture(); // its body was destroyed with the fixture
    // Puts its body of its own where its node is; true when that moved it.
    bool SyncStaticBody();
    b2Fixture* Fixture() const { return fixture_; }
    // The layer the fixture's filter bits were made for.
    int FilterLayer() const { return filterLayer_; }
    void SetFilterLayer(int layer) { filterLayer_ = layer; }

protected:
    static constexpr std::size_t kShapeRoomBytes = 192;
    Collider2D() = default;
    // Room for the one shape a collider makes (a circle or a polygon): building a collider, which
    // a pooled object does each time it is taken, takes nothing from the heap for it.
    struct ShapeRoom {
        alignas(8) unsigned char bytes[kShapeRoomBytes];
    };
    // The shape in the body's frame, made in room, or null (with an error in the log) when the
    // collider's fields describe no valid shape.
    virtual b2Shape* MakeShape(const BodyFrame& frame, ShapeRoom& room) const = 0;
    void ShapeError(const std::string& problem) const;

private:
    void DestroyFixture();
    PhysicsWorld2D* world_ = nullptr;
    RigidBody2D* attached_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr; // a static body of its own when no rigid body is found
    Vec2 lastPosition_;
    float lastRadians_ = 0;
    int filterLayer_ = 0;
    bool quiet_ = false;
    std::uint64_t syncedAt_ = 0; // the transform epoch of the last look at its own body's node
};

} // namespace gc
