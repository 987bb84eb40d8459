#include "platform/RigidBody2D.h"

#include "platform/Collider2D.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <numbers>
#include <utility>

namespace gc {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kMoveEpsilon = 1e-5f;

b2BodyType ToBox2D(BodyType2D t) {
    switch (t) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// The colliders on node and its descendants.
void CollidersUnder(const Node& node, std::vector<Collider2D*>& out) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (Component* c = node.ComponentAt(i); c->lifecycle().hooks & Component::kCollider)
            if (auto* collider = dynamic_cast<Collider2D*>(c)) out.push_back(collider);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollidersUnder(*node.Child(i), out);
}

} // namespace

RigidBody2D::~RigidBody2D() = default;

RigidBody2D* RigidBody2D::On(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (!(c->lifecycle().hooks & kBody) || c->IsDestroying()) continue;
        if (auto* rb = dynamic_cast<RigidBody2D*>(c)) return rb;
    }
    return nullptr;
}

RigidBody2D* RigidBody2D::NearestTo(const Node* node) {
    for (const Node* n = node; n; n = n->Parent())
        if (RigidBody2D* rb = On(*n); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

void RigidBody2D::Load(const nlohmann::json& fields) {
    std::string type;
    JsonFields::Read(fields, "bodyType", type);
    if (type == "Dynamic") type_ = BodyType2D::Dynamic;
    else if (type == "Kinematic") type_ = BodyType2D::Kinematic;
    else if (type == "Static") type_ = BodyType2D::Static;
    else if (!type.empty()) JsonFields::Warn(fields, "bodyType", "expected Dynamic, Kinematic or Static; kept Dynamic");
    JsonFields::Read(fields, "mass", mass_);
    JsonFields::Read(fields, "gravityScale", gravityScale_);
    JsonFields::Read(fields, "drag", drag_);
    JsonFields::Read(fields, "angularDrag", angularDrag_);
    JsonFields::Read(fields, "freezePositionX", freezeX_);
    JsonFields::Read(fields, "freezePositionY", freezeY_);
    JsonFields::Read(fields, "freezeRotation", freezeRotation_);
    JsonFields::Read(fields, "velocity", velocity_);
    if (!(mass_ > 0)) {
        JsonFields::Warn(fields, "mass", "must be above zero; took 1");
        mass_ = 1;
    }
}

void RigidBody2D::OnEnable() { EnsureBody(); }

void RigidBody2D::OnDisable() {
    PhysicsWorld2D* world = world_;
    DestroyBody();
    if (world) world->Deliver();
}

b2Body* RigidBody2D::EnsureBody() {
    if (body_) return body_;
    if (!IsActiveAndEnabled()) return nullptr;
    world_ = Physics2D::WorldOf(node()->GetScene());
    const Vec3 p = node()->Position();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position.Set(p.x, p.y);
    def.angle = node()->Rotation() * kDegToRad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->World().CreateBody(&def);
    RefreshMass();
    lastPosition_ = p.xy();
    lastRadians_ = def.angle;
    syncedAt_ = Node::TransformEpoch();
    world_->AddBody(this);
    // Colliders below this node that sit on a static body or an outer rigid body move here, in
    // the order the world lists them. Only this node's subtree is searched: a pooled body made
    // again and again would otherwise walk every collider of the world each time.
    static std::vector<Collider2D*> under;
    static std::vector<std::pair<std::size_t, Collider2D*>> moving;
    under.clear();
    moving.clear();
    CollidersUnder(*node(), under);
    const std::vector<Collider2D*>& listed = world_->Colliders();
    for (Collider2D* c : under) {
        if (c->AttachedRigidbody() == this) continue;
        const auto at = std::find(listed.begin(), listed.end(), c);
        if (at == listed.end()) continue;
        if (NearestTo(c->node()) == this) moving.emplace_back(static_cast<std::size_t>(at - listed.begin()), c);
    }
    std::sort(moving.begin(), moving.end());
    for (const auto& [index, c] : moving) world_->Rebuild(c);
    return body_;
}

void RigidBody2D::DestroyBody() {
    if (!body_) return;
    velocity_ = {};
    angularVelocity_ = 0;
    moveTo_.reset();
    // The list is walked from a second one whose room stays, so a pooled body that comes and
    // goes takes nothing from the heap for it.
    leaving_.swap(colliders_);
    for (Collider2D* c : leaving_) c->ForgetFixture();
    world_->World().DestroyBody(body_);
    body_ = nullptr;
    world_->RemoveBody(this);
    // Colliders that stay enabled (only this component went off) join another body.
    for (Collider2D* c : leaving_)
        if (c->lifecycle().enabledCalled) world_->Rebuild(c);
    leaving_.clear();
    world_ = nullptr;
}

void RigidBody2D::Attach(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void RigidBody2D::Detach(Collider2D* c) { std::erase(colliders_, c); }

void RigidBody2D::RefreshMass() {
    if (!body_ || type_ != BodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass <= 0) {
        // No collider gives it mass yet: a bare body still weighs its mass (and does not turn),
        // so it falls and takes forces instead of hanging still.
        md.mass = mass_;
        md.center.SetZero();
        md.I = 0;
        body_->SetMassData(&md);
        return;
    }
    // The body weighs its mass whatever the size of its colliders.
    const float k = mass_ / md.mass;
    md.mass = mass_;
    md.I *= k;
    body_->SetMassData(&md);
}

void RigidBody2D::ApplySettings() {
    if (!body_) return;
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetAwake(true);
}

void RigidBody2D::SetBodyType(BodyType2D type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToBox2D(type));
        RefreshMass();
    }
}

void RigidBody2D::SetMass(float mass) {
    if (!(mass > 0)) {
        Log::Warning("RigidBody2D mass must be above zero; " + std::to_string(mass) + " ignored");
        return;
    }
    mass_ = mass;
    RefreshMass();
}

void RigidBody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ApplySettings();
}

void RigidBody2D::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    ApplySettings();
}

void RigidBody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    ApplySettings();
}

void RigidBody2D::SetConstraints(bool freezeX, bool freezeY, bool freezeRotation) {
    freezeX_ = freezeX;
    freezeY_ = freezeY;
    freezeRotation_ = freezeRotation;
    ApplySettings();
}

Vec2 RigidBody2D::Velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float RigidBody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_; }

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
    else body_->ApplyForceToCenter({f.x, f.y}, true);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void RigidBody2D::MovePosition(Vec2 position) { moveTo_ = position; }

Vec2 RigidBody2D::Position() const {
    if (!body_) return node() ? node()->Position().xy() : Vec2{};
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

bool RigidBody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void RigidBody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void RigidBody2D::SyncFromNode() {
    if (!body_) return;
    // A node moved by game code (any body type) puts its body there. A node that has not moved
    // since the last look is not read again: its place would give the same answer.
    if (!node()->MovedSince(syncedAt_)) return;
    syncedAt_ = Node::TransformEpoch();
    const Vec2 p = node()->Position().xy();
    const float radians = node()->Rotation() * kDegToRad;
    if (MovedFromBody(p, radians)) {
        body_->SetTransform({p.x, p.y}, radians);
        body_->SetAwake(true);
        lastPosition_ = p;
        lastRadians_ = radians;
    }
}

void RigidBody2D::BeforeStep(float dt) {
    if (!body_) return;
    if (moveTo_ && type_ != BodyType2D::Static) {
        const b2Vec2 at = body_->GetPosition();
        velocity_ = Velocity();
        body_->SetLinearVelocity({(moveTo_->x - at.x) / dt, (moveTo_->y - at.y) / dt});
        body_->SetAwake(true);
    }
    if (freezeX_ || freezeY_) {
        frozenPosition_ = Position();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX_) v.x = 0;
        if (freezeY_) v.y = 0;
        body_->SetLinearVelocity(v);
    }
}

void RigidBody2D::AfterStep() {
    if (!body_) return;
    if (moveTo_) {
        body_->SetLinearVelocity({velocity_.x, velocity_.y});
        moveTo_.reset();
    }
    if (freezeX_ || freezeY_) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX_) p.x = frozenPosition_.x, v.x = 0;
        if (freezeY_) p.y = frozenPosition_.y, v.y = 0;
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    if (type_ == BodyType2D::Static) return;
    const b2Vec2 p = body_->GetPosition();
    const float radians = body_->GetAngle();
    if (p.x == lastPosition_.x && p.y == lastPosition_.y && radians == lastRadians_) return;
    // The body drives its node; the node keeps its depth. What was written is remembered, so
    // only a later move by game code reads as a teleport.
    const Vec2 placed = node()->SetPlanePosition({p.x, p.y});
    node()->SetRotation(radians / kDegToRad);
    lastPosition_ = {p.x, p.y};
    lastRadians_ = radians;
    // Writing is a look at the node: when the place it reads back is the body's (as the sync
    // judges it), a sync finding nothing moved since has nothing to read. A place that reads
    // back beyond the tolerance (a far parent's rounding, a large angle's) is left for the sync
    // to set, as it was.
    if (!MovedFromBody(placed, node()->Rotation() * kDegToRad)) syncedAt_ = Node::TransformEpoch();
}

bool RigidBody2D::MovedFromBody(Vec2 p, float radians) const {
    // Far from the origin a node's position read back carries more rounding; the tolerance grows.
    const float tolerance = kMoveEpsilon * std::max({1.0f, std::fabs(p.x), std::fabs(p.y)});
    return std::fabs(p.x - lastPosition_.x) > tolerance || std::fabs(p.y - lastPosition_.y) > tolerance ||
           std::fabs(radians - lastRadians_) > kMoveEpsilon;
}

} // namespace gc
