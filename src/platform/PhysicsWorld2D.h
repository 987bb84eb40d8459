#pragma once
// The physics of one scene: a Box2D world with the game's 32-layer collision matrix, stepped
// at the fixed step. Before a step (and before a query) kinematic and static bodies take their
// nodes' places; after it dynamic bodies move their nodes; then the contacts of the step are
// delivered to the components (ContactListener2D).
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
    // One fixed step of dt seconds.
    void Step(float dt);
    // Builds waiting colliders and moves non-dynamic bodies to their nodes.
    void Prepare();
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
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Events> events_;
    std::vector<RigidBody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pending_;
    std::vector<Collider2D*> building_; // the waiting colliders being built
    bool synced_ = false;
    std::uint64_t syncedEpoch_ = 0;
    LayerFilterBits layerBits_;
    bool bitsFull_ = false;     // a layer found no bit
    bool filterByBits_ = true;
    std::uint64_t layerEpoch_ = 0;
    std::uint64_t changes_ = 0;
};

} // namespace gc
