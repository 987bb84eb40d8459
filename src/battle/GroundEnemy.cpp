/*
 * Steers a walking zombie's body and counts its neighbours. Each physics step OnFixedUpdate limits
 * and scales the velocity that physics left, then lets a shove from AddCustomAction override it
 * until OnFreeUpdate has run its time down. Jump and the animation events switch IsJump, which
 * adds a leftward push outside attack range.
 */
#include "battle/GroundEnemy.h"

#include "battle/WalkerLooks.h"
#include "core/Const.h"
#include "core/GameSupport.h"
#include "core/config/EnemyData.h"
#include "platform/BoxCollider2D.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"

#include <algorithm>
#include <cmath>

void GroundEnemy::OnCreate() {
    BaseEnemy::OnCreate();
    rigidbody = node()->Get<gc::RigidBody2D>();
    ShadowTra = node()->Find("Shadow");
    TopTra = node()->Find("Top");
    auto box = [this](const char* name) -> gc::Ref<gc::BoxCollider2D> {
        gc::Node* n = node()->Find(name);
        auto* c = n ? n->Get<gc::BoxCollider2D>() : nullptr;
        // Disabled, the box collides with nothing, yet its size and place can still be read.
        if (c) c->SetEnabled(false);
        return c;
    };
    ForwardCollider = box("Forward");
    UpCollider = box("Up");
    DownCollider = box("Down");
}

void GroundEnemy::Init(int index, int skin, const EnemyGroup& group) {
    BaseEnemy::Init(index, skin, group);
    if (index >= 1 && index <= 3) {
        gc::Vec3 p = node()->Position();
        // Indexes 1, 2 and 3 give depths 0.75, 0 and -0.75. The jitter of 0.25 either way keeps
        // neighbouring lanes apart: 0.5 to 1 against -0.25 to 0.25.
        p.z = kLaneDepth * static_cast<float>(2 - index) + gc::Random::Range(-kLaneJitter, kLaneJitter);
        node()->SetPosition(p);
    }
    GameSupport::OnFreeUpdate.Add(this, [this] { OnFreeUpdate(); });
    if (auto* body = rigidbody.Get()) body->SetVelocity({-MoveSpeed(), kFallSpeed});
}

void GroundEnemy::OnUpdate() { ShowShadow(Place()); }

void GroundEnemy::ShowShadow(gc::Vec3 at) {
    const int show = at.y < Const::PlaneH + 0.1f ? 1 : 0;
    if (show == shadowShown_) return;
    shadowShown_ = show;
    if (gc::Node* shadow = ShadowTra.Get()) shadow->SetActive(show != 0);
}

void GroundEnemy::OnFreeUpdate() {
    if (CustomVelocityTime > 0) {
        // Every call takes off 0.1, so a time of 0.35 lasts four calls.
        CustomVelocityTime -= 0.1f;
        if (CustomVelocityTime <= 0) CustomVelocity = {};
    }
}

void GroundEnemy::OnFixedUpdate() {
    gc::RigidBody2D* body = rigidbody.Get();
    if (!body) return;
    if (Place().y < kLostDepth) {
        Death();
        return;
    }
    if (IsJump && !IsAttackRange) body->AddForce({kJumpPush, 0});
    gc::Vec2 v = body->Velocity();
    v.x = std::clamp(v.x, -MoveSpeed(), 10.0f);
    v = v * Speed;
    // Being pushed back is damped on each step: at Speed 1, an x of 5 becomes 0.5, then 0.05.
    if (v.x > 0) v.x *= 0.1f;
    // Applied after the limit and the damping, so a shove keeps its full strength.
    if (CustomVelocity.x != 0) v.x = CustomVelocity.x;
    if (CustomVelocity.y != 0) v.y = CustomVelocity.y;
    body->SetVelocity(v);
}

void GroundEnemy::CustomEvent(const std::string& key) {
    if (key == "JumpStart") IsJump = true;
    else if (key == "JumpEnd") IsJump = false;
}

// The launch speed that just reaches height h, plus 0.5 to clear it: h 1 at gravity scale 1 gives
// about 4.43 + 0.5 = 4.93.
float GroundEnemy::GetVelocity(float h, float gravityScale) { return std::sqrt(2 * h * gravityScale * 9.81f) + 0.5f; }

void GroundEnemy::Jump(float h) {
    IsJump = true;
    SetTriggerAnimator("Jump");
    if (auto* body = rigidbody.Get()) body->SetVelocity({-1, GetVelocity(h, body->GravityScale())});
}

void GroundEnemy::AddCustomAction(gc::Vec2 velocity, float time) {
    CustomVelocity = velocity;
    CustomVelocityTime = time;
}

void GroundEnemy::SetAttackRange(bool inRange) {
    if (inRange == IsAttackRange) return;
    IsAttackRange = inRange;
    SetBoolAnimator("IsAttackRange", inRange);
}

int GroundEnemy::ChackForward() const { return Count(ForwardCollider.Get()); }

int GroundEnemy::ChackUpper() const { return Count(UpCollider.Get()); }

int GroundEnemy::ChackDown() const { return Count(DownCollider.Get()); }

int GroundEnemy::Count(const gc::BoxCollider2D* box) const {
    if (!box || Layer < 0) return 0;
    const gc::Vec3 p = box->node()->Position();
    const gc::Vec2 scale = box->node()->LossyScale();
    // A mirrored node has a negative scale, which must not make the size negative.
    const gc::Vec2 size{box->size.x * std::abs(scale.x), box->size.y * std::abs(scale.y)};
    return WalkerLooks::Count(node(), {p.x, p.y}, size, Layer, rigidbody.Get(), kMaxCounted);
}

gc::RigidBody2D* GroundEnemy::FrontBody() const {
    const gc::BoxCollider2D* box = ForwardCollider.Get();
    // A negative layer has to be refused here, because the mask below shifts by it.
    if (!box || Layer < 0) return nullptr;
    const gc::Vec3 p = box->node()->Position();
    gc::Physics2D::OverlapBoxAll({p.x, p.y}, box->size, 0, 1u << Layer, hits_);
    for (gc::Collider2D* c : hits_)
        if (c->AttachedRigidbody() != rigidbody.Get()) return c->AttachedRigidbody();
    return nullptr;
}

void GroundEnemy::OnDestroy() {
    GameSupport::OnFreeUpdate.Remove(this);
    BaseEnemy::OnDestroy();
}
