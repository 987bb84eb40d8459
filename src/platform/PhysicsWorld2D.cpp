#include "platform/PhysicsWorld2D.h"

#include "platform/Collider2D.h"
#include "platform/ContactListener2D.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/RigidBody2D.h"

#include <algorithm>
#include <iterator>
#include <box2d/box2d.h>

namespace gc {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The node of the rigid body a fixture belongs to (null for a collider's own static body).
Node* BodyNodeOf(b2Fixture* f) {
    auto* rb = reinterpret_cast<RigidBody2D*>(f->GetBody()->GetUserData().pointer);
    return rb ? rb->node() : nullptr;
}

// Takes an entry listed once at most out of a list, keeping the order of the rest. The search
// starts from the end: the entries going are mostly the newest (pooled shots taken and handed
// back every few steps).
template <class T>
void Unlist(std::vector<T*>& list, const T* entry) {
    const auto at = std::find(list.rbegin(), list.rend(), entry);
    if (at != list.rend()) list.erase(std::next(at).base());
}

// Deliveries that cause more contacts (a callback disabling colliders) stop after this many.
constexpr std::size_t kMaxContactsPerDelivery = 100000;

} // namespace

struct PhysicsWorld2D::Events : b2ContactListener, b2ContactFilter {
    struct Contact {
        bool begin = false;
        bool trigger = false;
        Ref<Collider2D> a, b;
        Ref<Node> bodyA, bodyB;
        Vec2 point, normal; // normal from a towards b
    };
    std::vector<Contact> list;
    bool delivering = false;
    b2ContactFilter byBits; // Box2D's own test of the fixtures' filter bits

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        return a && b && Physics2D::LayersCollide(a->node()->Layer(), b->node()->Layer());
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

    void Record(b2Contact* c, bool begin) {
        Contact e;
        e.begin = begin;
        e.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        e.a = ColliderOf(c->GetFixtureA());
        e.b = ColliderOf(c->GetFixtureB());
        e.bodyA = BodyNodeOf(c->GetFixtureA());
        e.bodyB = BodyNodeOf(c->GetFixtureB());
        if (begin && !e.trigger && c->GetManifold()->pointCount > 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.point = {wm.points[0].x, wm.points[0].y};
            e.normal = {wm.normal.x, wm.normal.y};
        }
        list.push_back(e);
    }
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2{Physics2D::Gravity().x, Physics2D::Gravity().y})),
      quiet_(std::make_unique<b2World>(b2Vec2{0, 0})), events_(std::make_unique<Events>()) {
    world_->SetContactListener(events_.get());
    world_->SetContactFilter(&events_->byBits);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Bodies go first, while the listener still exists to hear their last contacts.
    world_.reset();
}

// A layer outside 0–31 touches nothing either, but no query can see it: it stays as it is.
bool PhysicsWorld2D::QuietLayer(int layer) {
    return layer >= 0 && layer < 32 && Physics2D::LayerCollisionMask(layer) == 0;
}

void PhysicsWorld2D::AddBody(RigidBody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
    synced_ = false;
    ++changes_;
}

void PhysicsWorld2D::RemoveBody(RigidBody2D* body) {
    ++changes_;
    Unlist(bodies_, body);
    synced_ = false;
}

void PhysicsWorld2D::AddCollider(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
    Rebuild(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D* c) {
    ++changes_;
    Unlist(colliders_, c);
    Unlist(pending_, c);
    synced_ = false;
}

void PhysicsWorld2D::ListQuiet(Collider2D* c) {
    quietList_.push_back(c);
    quietMask_ |= 1u << c->FilterLayer();
    quietMoved_ = true; // its new proxy waits in Box2D's list of moved proxies
}

void PhysicsWorld2D::UnlistQuiet(Collider2D* c) {
    const std::size_t before = quietList_.size();
    Unlist(quietList_, c);
    if (quietList_.size() == before) return;
    quietMask_ = 0;
    for (const Collider2D* q : quietList_) quietMask_ |= 1u << q->FilterLayer();
}

void PhysicsWorld2D::Rebuild(Collider2D* c) {
    ++changes_;
    if (std::find(pending_.begin(), pending_.end(), c) == pending_.end()) pending_.push_back(c);
    synced_ = false;
}

void PhysicsWorld2D::FilterOf(int layer, b2Filter& filter) {
    LayerFilterBits::Filter bits;
    if (!layerBits_.FilterOf(layer, bits)) bitsFull_ = true;
    filter.categoryBits = bits.category;
    filter.maskBits = bits.mask;
    filter.groupIndex = 0;
}

void PhysicsWorld2D::RefilterAll() {
    matrixChanged_ = true;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            // Setting the filter data refilters the fixture's contacts and pairs.
            Collider2D* c = ColliderOf(f);
            c->SetFilterLayer(c->node()->Layer());
            b2Filter filter;
            FilterOf(c->FilterLayer(), filter);
            f->SetFilterData(filter);
        }
    ChooseFilter();
}

void PhysicsWorld2D::ChooseFilter() {
    layerEpoch_ = Node::LayerEpoch();
    bool byBits = !bitsFull_;
    for (std::size_t i = 0; byBits && i < colliders_.size(); ++i)
        byBits = !colliders_[i]->IsBuilt() || colliders_[i]->IsQuiet() ||
                 colliders_[i]->FilterLayer() == colliders_[i]->node()->Layer();
    if (byBits == filterByBits_) return;
    filterByBits_ = byBits;
    world_->SetContactFilter(byBits ? &events_->byBits : static_cast<b2ContactFilter*>(events_.get()));
}

void PhysicsWorld2D::MoveMisplaced() {
    placedEpoch_ = Node::LayerEpoch();
    matrixChanged_ = false;
    for (Collider2D* c : colliders_) {
        if (!c->IsBuilt() || c->AttachedRigidbody()) continue;
        // A quiet collider's layer is the one it was listed with, so a change of layer builds it
        // again even when the new layer is quiet too.
        const int layer = c->node()->Layer();
        if (c->IsQuiet() != QuietLayer(layer) || (c->IsQuiet() && c->FilterLayer() != layer)) Rebuild(c);
    }
}

void PhysicsWorld2D::SettleQuiet() {
    if (!quietMoved_) return;
    quietMoved_ = false;
    quiet_->Step(0, 0, 0);
}

void PhysicsWorld2D::Prepare() {
    if (matrixChanged_ || placedEpoch_ != Node::LayerEpoch()) MoveMisplaced();
    // Building a collider may make a body that takes in more colliders; go until none waits.
    for (int round = 0; round < 8 && !pending_.empty(); ++round) {
        // Built from a second list whose room stays (building calls no game code, so no
        // Prepare runs inside this one).
        building_.swap(pending_);
        for (Collider2D* c : building_)
            if (c->IsActiveAndEnabled()) c->Build(*this);
        building_.clear();
    }
    SettleQuiet();
    if (bitsFull_ || layerEpoch_ != Node::LayerEpoch()) ChooseFilter();
    // Queries come in bursts (every zombie looks around on the same tick); when no node moved and
    // no body or collider came or went since the last sync, the bodies are already in place.
    if (synced_ && syncedEpoch_ == Node::TransformEpoch()) return;
    for (RigidBody2D* b : bodies_) b->SyncFromNode();
    for (Collider2D* c : colliders_)
        if (!c->IsQuiet()) c->SyncStaticBody();
    synced_ = true;
    syncedEpoch_ = Node::TransformEpoch();
}

bool PhysicsWorld2D::PrepareQuiet(std::uint32_t mask) {
    mask &= quietMask_;
    if (!mask) return false;
    for (Collider2D* c : quietList_)
        if (mask & (1u << c->FilterLayer()) && c->SyncStaticBody()) quietMoved_ = true;
    SettleQuiet();
    return true;
}

void PhysicsWorld2D::Step(float dt) {
    Prepare();
    for (RigidBody2D* b : bodies_) b->BeforeStep(dt);
    if (const Physics2D::StepObserver& observe = Physics2D::GetStepObserver()) observe(*this);
    world_->Step(dt, 8, 3);
    for (RigidBody2D* b : bodies_) b->AfterStep();
    Deliver();
}

void PhysicsWorld2D::Deliver() {
    if (events_->delivering || world_->IsLocked() || events_->list.empty()) return;
    events_->delivering = true;
    auto tell = [](Node* n, Collider2D* self, Collider2D* other, const Events::Contact& e, float sign) {
        for (std::size_t i = 0; n && i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (!(c->lifecycle().hooks & Component::kContacts)) continue;
            auto* l = dynamic_cast<ContactListener2D*>(c);
            if (!l || !c->lifecycle().enabledCalled || c->IsDestroying()) continue;
            if (e.trigger) {
                if (e.begin) l->OnTriggerEnter2D(other);
                else l->OnTriggerExit2D(other);
            } else {
                const Collision2D col{other, self, e.point, e.normal * sign};
                if (e.begin) l->OnCollisionEnter2D(col);
                else l->OnCollisionExit2D(col);
            }
        }
    };
    auto side = [&](const Ref<Collider2D>& selfRef, const Ref<Node>& bodyRef, const Ref<Collider2D>& otherRef,
                    const Events::Contact& e, float sign) {
        Collider2D* self = selfRef.Get();
        Collider2D* other = otherRef.Get();
        if (!self || !other) return;
        Node* own = self->node();
        tell(own, self, other, e, sign);
        if (Node* bodyNode = bodyRef.Get(); bodyNode && bodyNode != own) tell(bodyNode, self, otherRef.Get(), e, sign);
    };
    std::size_t i = 0;
    for (; i < events_->list.size() && i < kMaxContactsPerDelivery; ++i) {
        const Events::Contact e = events_->list[i]; // a copy: callbacks may add contacts
        side(e.a, e.bodyA, e.b, e, 1);
        side(e.b, e.bodyB, e.a, e, -1);
    }
    if (i < events_->list.size()) Log::Error("physics contacts kept causing new contacts; the rest were dropped");
    events_->list.clear();
    events_->delivering = false;
}

} // namespace gc
