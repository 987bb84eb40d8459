#pragma once
// The physics of one scene: a Box2D world with the game's 32-layer collision matrix, stepped
// at the fixed step. Before a step (and before a query) kinematic and static bodies take their
// nodes' places; after it dynamic bodies move their nodes; then the contacts of the step are
// delivered to the components (ContactListener2D).
//
// A collider with a static body of its own on a layer that touches no layer (the board's seats
// and gears: reached by queries only) makes no contact, so it is kept out of the stepped world, in
// a second Box2D world that is never stepped and only queries read. Such a quiet collider is put
// where its node is when a query that can see its layer runs, not before every step.
#include "platform/LayerFilterBits.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
struct b2Filter;

namespace gc {

class Collider2D;
class RigidBody2D;

class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    b2World& World() { return *world_; }
    // The world of the quiet colliders' bodies: never stepped, read by queries only.
    b2World& QuietWorld() { return *quiet_; }
    // Whether a collider on layer touches no layer under the matrix (then, with a body of its own,
    // it is quiet).
    static bool QuietLayer(int layer);
    // One fixed step of dt seconds.
    void Step(float dt);
    // Builds waiting colliders and moves non-dynamic bodies to their nodes.
    void Prepare();
    // After Prepare, for a query on the layers of mask: puts the quiet colliders on those layers
    // where their nodes are. False when the quiet world holds none on them.
    bool PrepareQuiet(std::uint32_t mask);
    // A quiet collider built / taken out of the quiet world.
    void ListQuiet(Collider2D* collider);
    void UnlistQuiet(Collider2D* collider);
    bool Empty() const { return bodies_.empty() && colliders_.empty(); }
    std::size_t BodyCount() const { return bodies_.size(); }

    void AddBody(RigidBody2D* body);
    void RemoveBody(RigidBody2D* body);
    void AddCollider(Collider2D* collider); // built at the next Prepare
    void RemoveCollider(Collider2D* collider);
    void Rebuild(Collider2D* collider);
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    // Counts every body and collider that came, went or was asked to be built again: what was
    // read of the world's shapes holds while it and the nodes' transform and layer epochs stand.
    std::uint64_t Changes() const { return changes_; }
    // Filter bits of a new fixture on layer (see LayerFilterBits).
    void FilterOf(int layer, b2Filter& filter);
    // Brings every fixture's filter to its node's layer and the matrix, and has Box2D check its
    // contacts and pairs again.
    void RefilterAll();
    // Hands the recorded contacts to the components, unless a step or a delivery is running
    // (then they follow when it ends).
    void Deliver();

    struct Events; // contacts recorded since the last delivery

private:
    // Box2D's bit filter while it gives the matrix's answers, the matrix asked pair by pair when
    // not: a layer found no bit, or a built collider's node changed layer.
    void ChooseFilter();
    // Has every built collider with a body of its own whose layer's quietness no longer matches
    // the world it is in built again (in the other one).
    void MoveMisplaced();
    // Empties Box2D's list of the quiet world's moved proxies, which only a step does: a step of no
    // time, which finds no pairs between static bodies and moves nothing.
    void SettleQuiet();
    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> quiet_;
    std::unique_ptr<Events> events_;
    std::vector<RigidBody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pending_;
    std::vector<Collider2D*> building_; // the waiting colliders being built
    std::vector<Collider2D*> quietList_;  // the built quiet colliders, in the order they were built
    std::uint32_t quietMask_ = 0;         // the layers of quietList_
    bool quietMoved_ = false;             // the quiet world's proxies moved since it last settled
    bool matrixChanged_ = false;          // the matrix changed since the colliders were last placed
    std::uint64_t placedEpoch_ = 0;       // the layer epoch the colliders were last placed at
    bool synced_ = false;
    std::uint64_t syncedEpoch_ = 0;
    LayerFilterBits layerBits_;
    bool bitsFull_ = false;     // a layer found no bit
    bool filterByBits_ = true;
    std::uint64_t layerEpoch_ = 0;
    std::uint64_t changes_ = 0;
};

} // namespace gc
