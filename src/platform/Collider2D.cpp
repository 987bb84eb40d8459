#include "platform/Collider2D.h"

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/RigidBody2D.h"

#include <box2d/box2d.h>
#include <cmath>
#include <numbers>

namespace gc {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

} // namespace

Collider2D::~Collider2D() = default;

bool Collider2D::Bounds(Vec2& center, Vec2& size) const {
    if (!fixture_) return false;
    b2Transform xf = fixture_->GetBody()->GetTransform();
    // The very transform SyncStaticBody would give its body.
    if (quiet_) {
        const Vec3 p = node()->Position();
        xf.Set({p.x, p.y}, node()->Rotation() * kDegToRad);
    }
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, xf, 0);
    center = {(box.lowerBound.x + box.upperBound.x) / 2, (box.lowerBound.y + box.upperBound.y) / 2};
    size = {box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
    return true;
}

Vec2 Collider2D::BodyFrame::ToBody(Vec2 local) const {
    const Vec3 w = node->TransformPoint({local.x, local.y, 0});
    const float dx = w.x - bodyPosition.x, dy = w.y - bodyPosition.y;
    const float c = std::cos(-bodyRadians), s = std::sin(-bodyRadians);
    return {c * dx - s * dy, s * dx + c * dy};
}

float Collider2D::BodyFrame::Radians() const { return node->Rotation() * kDegToRad - bodyRadians; }

Vec2 Collider2D::BodyFrame::Scale() const {
    const Vec2 s = node->LossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

void Collider2D::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "isTrigger", isTrigger);
    JsonFields::Read(fields, "offset", offset);
    JsonFields::Read(fields, "density", density);
    JsonFields::Read(fields, "friction", friction);
    JsonFields::Read(fields, "bounciness", bounciness);
}

void Collider2D::ShapeError(const std::string& problem) const {
    Log::Error(TypeName() + " on \"" + (node() ? node()->Path() : std::string("?")) + "\": " + problem +
               "; the collider is left out of the physics");
}

void Collider2D::OnEnable() {
    world_ = Physics2D::WorldOf(node()->GetScene());
    world_->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    PhysicsWorld2D* world = world_;
    DestroyFixture();
    world->RemoveCollider(this);
    world_ = nullptr;
    world->Deliver(); // exits caused by this collider leaving, while both sides still exist
}

void Collider2D::Refresh() {
    if (world_) world_->Rebuild(this);
}

void Collider2D::Build(PhysicsWorld2D& world) {
    DestroyFixture();
    RigidBody2D* rb = RigidBody2D::NearestTo(node());
    b2Body* body = rb ? rb->EnsureBody() : nullptr;
    // A pooled body is woken where its node was left and placed by the caller afterwards: it goes
    // where its node is now before the fixture is made, so the new proxy enters Box2D's tree once,
    // in its place, instead of being made at the old place and moved (its pairs checked twice).
    if (body) rb->SyncFromNode();
    const Node* bodyNode = body ? rb->node() : node();
    const Vec3 pos = bodyNode->Position();
    const float radians = bodyNode->Rotation() * kDegToRad;
    if (!body) {
        // A collider that touches nothing stays out of the stepped world (see PhysicsWorld2D).
        quiet_ = PhysicsWorld2D::QuietLayer(node()->Layer());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pos.x, pos.y);
        def.angle = radians;
        ownBody_ = (quiet_ ? world.QuietWorld() : world.World()).CreateBody(&def);
        body = ownBody_;
        lastPosition_ = pos.xy();
        lastRadians_ = radians;
        syncedAt_ = Node::TransformEpoch();
    }
    ShapeRoom room;
    b2Shape* shape = MakeShape({node(), pos.xy(), radians}, room);
    if (!shape) {
        if (ownBody_) ownBody_->GetWorld()->DestroyBody(ownBody_);
        ownBody_ = nullptr;
        quiet_ = false;
        return;
    }
    b2FixtureDef def;
    def.shape = shape;
    def.density = density;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    filterLayer_ = node()->Layer();
    // A quiet fixture meets no other (never stepped): it takes none of the stepped world's bits.
    if (!quiet_) world.FilterOf(filterLayer_, def.filter);
    fixture_ = body->CreateFixture(&def); // the fixture keeps a copy of the shape
    shape->~b2Shape();
    if (quiet_) world.ListQuiet(this);
    if (!ownBody_) {
        attached_ = rb;
        rb->Attach(this);
        rb->RefreshMass();
    }
}

void Collider2D::DestroyFixture() {
    if (quiet_) world_->UnlistQuiet(this);
    quiet_ = false;
    if (ownBody_) {
        ownBody_->GetWorld()->DestroyBody(ownBody_);
    } else if (fixture_ && attached_ && attached_->Body()) {
        attached_->Body()->DestroyFixture(fixture_);
        attached_->Detach(this);
        attached_->RefreshMass();
    }
    ownBody_ = nullptr;
    fixture_ = nullptr;
    attached_ = nullptr;
}

void Collider2D::ForgetFixture() {
    fixture_ = nullptr;
    attached_ = nullptr;
}

bool Collider2D::SyncStaticBody() {
    // Only a node that may have moved since the last look is read.
    if (!ownBody_ || !node()->MovedSince(syncedAt_)) return false;
    syncedAt_ = Node::TransformEpoch();
    const Vec3 p = node()->Position();
    const float radians = node()->Rotation() * kDegToRad;
    if (p.xy() == lastPosition_ && radians == lastRadians_) return false;
    ownBody_->SetTransform({p.x, p.y}, radians);
    lastPosition_ = p.xy();
    lastRadians_ = radians;
    return true;
}

} // namespace gc
