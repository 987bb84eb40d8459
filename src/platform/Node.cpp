/*
 * Keeps the scene tree: parents own their children and components, and moving a node passes that
 * ownership from one parent or scene to the next. Activity is stored on each node and refreshed
 * down the subtree; waking sets the flags before the hooks run, sleeping through SetActive runs
 * the hooks first. World transforms are not cached but composed from the root down when asked for.
 * Changes of place made here stamp movedAt_ from a rising counter, so readers can tell whether a
 * node has moved.
 */
#include "platform/Node.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace gc {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// 2x3 affine matrix [a c tx; b d ty] as {a, b, c, d, tx, ty}.
// Where a node at pos in a parent whose world matrix is p sits in the world: the translation
// part of Compose, which the rest of the matrix does not touch.
Vec2 PlaceIn(const float p[6], Vec3 pos) {
    // With a parent at (10, 0) turned 90 degrees, p is {0, 1, -1, 0, 10, 0}, and a child at (2, 0)
    // lands at (10, 2).
    return {p[0] * pos.x + p[2] * pos.y + p[4], p[1] * pos.x + p[3] * pos.y + p[5]};
}

void Compose(float out[6], const float p[6], Vec3 pos, float rotDeg, Vec2 scale) {
    // Most nodes are not turned: their cosine and sine are 1 and the (signed) zero angle itself,
    // exactly what the library gives, without asking it.
    const float radians = rotDeg * kDegToRad;
    const float cs = rotDeg == 0 ? 1.0f : std::cos(radians), sn = rotDeg == 0 ? radians : std::sin(radians);
    // The node's own scale applies first, then its turn, then the parent's matrix, so a node's
    // scale follows its own axes.
    const float l[4] = {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y};
    out[0] = p[0] * l[0] + p[2] * l[1];
    out[1] = p[1] * l[0] + p[3] * l[1];
    out[2] = p[0] * l[2] + p[2] * l[3];
    out[3] = p[1] * l[2] + p[3] * l[3];
    const Vec2 at = PlaceIn(p, pos);
    out[4] = at.x;
    out[5] = at.y;
}

} // namespace

Node::Node(std::string name) : name_(std::move(name)), nameHash_(std::hash<std::string>{}(name_)) { ++live_; }

bool Node::IsLive(const Component* c) { return !c->IsDestroying(); }

Node::~Node() {
    // Children and components are plain members; their slots are released as they go.
    components_.clear();
    // Cleared after the components, so a component's destructor runs while the child nodes still
    // exist.
    children_.clear();
    --live_;
}

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        parent->AdoptChild(std::move(node));
    } else {
        Engine::Inst().Scenes().ActiveScene().AddRoot(std::move(node));
    }
    return raw;
}

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    // Components added while the node is detached get no Awake; AddComponent leaves that to
    // NotifyActivated.
    node->activeInHierarchy_ = false;
    return node;
}

void Node::SetName(std::string name) {
    name_ = std::move(name);
    // The hash must follow the name, because Find rejects a child on its hash before comparing
    // text.
    nameHash_ = std::hash<std::string>{}(name_);
}

Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Adopted nodes have their scene cleared, so the answer comes from the root; it is null for a
    // detached tree.
    return n->scene_;
}

void Node::AssertChildrenUnlocked() const {
    // The change is reported, not prevented: the caller goes on to alter the list.
    if (walkDepth_ > 0) Log::Error("child list of \"" + name_ + "\" changed while it was walked");
}

void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
    AssertChildrenUnlocked();
    child->parent_ = this;
    // A new parent can change the world place even though the local values stay, so this counts as
    // a move.
    child->movedAt_ = ++transformEpoch_;
    child->scene_ = nullptr;
    // Sets flags only. Running the hooks is left to the caller, as SetParent does once the node is
    // in place.
    child->RefreshActiveInHierarchy(activeInHierarchy_);
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    AssertChildrenUnlocked();
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            // Ownership leaves the list before the erase, so removing the entry does not destroy
            // the child. Its active flags stay as they were until it is adopted again.
            std::unique_ptr<Node> owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            owned->movedAt_ = ++transformEpoch_;
            return owned;
        }
    }
    return nullptr;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    // Climbs from the new parent; meeting this node on the way means the move would close a loop.
    for (Node* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("a node cannot become a child of its own descendant: " + name_);
            return;
        }
    // World place, activity and scene are all read before detaching, which cuts the links they are
    // worked out from.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const bool wasActive = activeInHierarchy_;
    std::unique_ptr<Node> self;
    Scene* scene = GetScene();
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene) {
        self = scene->DetachRoot(this);
    }
    // A detached root has neither a parent nor a scene to release it, so the call leaves it
    // unchanged.
    if (!self) return;
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        (scene ? *scene : Engine::Inst().Scenes().ActiveScene()).AddRoot(std::move(self));
    }
    // A node at world x = 15 moved under an unturned, unscaled parent at x = 4 gets local x = 11.
    // Local scale is left alone, so the world size may change with the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    if (wasActive && !activeInHierarchy_) {
        activeInHierarchy_ = true; // run the hooks as the subtree leaves the active tree
        NotifyDeactivated();
        RefreshActiveInHierarchy(false);
    } else if (!wasActive && activeInHierarchy_) {
        NotifyActivated();
    }
}

int Node::SiblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    if (Scene* s = scene_) return s->RootIndex(this);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->MoveRoot(this, index);
        return;
    }
    Node* p = parent_;
    // The node is taken out first, so the index counts among the remaining siblings: moving A to 1
    // in A, B, C gives B, A, C. A negative or too large index puts it last.
    if (auto owned = p->DetachChild(this)) p->AdoptChild(std::move(owned), index);
}

// Follows names separated by slashes, skipping empty parts, so "a//b" equals "a/b" and an empty
// path returns this node. At each level the first matching child is taken, with no return to a
// later one of the same name if the rest of the path fails.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        // The standard guarantees that a string_view hashes like a string of the same text, so
        // this compares with nameHash_ without a copy.
        const std::size_t h = std::hash<std::string_view>{}(part);
        const Node* next = nullptr;
        for (auto& c : n->children_)
            if (c->nameHash_ == h && c->name_ == part && !c->IsDestroying()) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        n = next;
    }
    return const_cast<Node*>(n);
}

std::string Node::Path() const {
    std::string p = name_;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // Components are relisted only when the flag flips, but the children are visited either way.
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        Engine& engine = Engine::Inst();
        for (auto& c : components_) engine.Relist(c.get());
    }
    for (auto& c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // A root is active only inside a scene; a detached tree stays asleep until it joins one.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    const bool now = parentActive && active;
    // Under a sleeping parent only activeSelf_ changes; it takes effect when the parent wakes.
    if (was == now) return;
    if (now) {
        RefreshActiveInHierarchy(parentActive);
        NotifyActivated();
    } else {
        // Hooks run before the flags are cleared, so OnDisable still sees an active node.
        NotifyDeactivated();
        RefreshActiveInHierarchy(parentActive);
    }
}

void Node::NotifyActivated() {
    if (!activeInHierarchy_ || IsDestroying()) return;
    // Loops by index and rereads the size, because a hook may add components or children and so
    // move the vector's storage. A component added during a hook has already had its Awake, and
    // its flag prevents a second one.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroying()) continue;
        if (!c->life_.awoken) {
            // Set before the call, so a hook that switches the node off and on does not run Awake
            // again.
            c->life_.awoken = true;
            c->Awake();
        }
        // Activity is tested again because Awake may have switched the node off.
        if (c->enabled_ && !c->life_.enabledCalled && activeInHierarchy_) {
            c->life_.enabledCalled = true;
            c->OnEnable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyActivated();
}

void Node::NotifyDeactivated() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Only a component whose OnEnable ran gets OnDisable, which keeps the two paired.
        if (c->life_.enabledCalled) {
            c->life_.enabledCalled = false;
            c->OnDisable();
        }
        // Stopped after OnDisable, so routines started in that hook end too, and also for
        // components that were not enabled.
        RoutineScheduler::Inst().StopOwnedBy(c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDeactivated();
}

void Node::RunDestroyHooks() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        RoutineScheduler::Inst().StopOwnedBy(c);
        // A component that never woke gets no OnDestroy, and the flag keeps a second pass from
        // repeating it.
        if (!c->life_.destroyedCalled && c->life_.awoken) {
            c->life_.destroyedCalled = true;
            c->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

Component* Node::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component* raw = component.get();
    raw->Attach(this, std::move(typeName));
    components_.push_back(std::move(component));
    Engine::Inst().RegisterComponent(raw);
    if (activeInHierarchy_ && !IsDestroying()) {
        raw->life_.awoken = true;
        raw->Awake();
        // Awake may have disabled or destroyed the component or put the node to sleep, so all
        // three are checked afresh.
        if (raw->enabled_ && activeInHierarchy_ && !raw->IsDestroying()) {
            raw->life_.enabledCalled = true;
            raw->OnEnable();
        }
    }
    return raw;
}

void Node::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->IsDestroying(); });
}

void Node::Destroy() {
    if (IsDestroying()) return;
    // The whole subtree is marked at once, so Find skips it from now on, while the removal itself
    // is left to the engine's schedule.
    std::function<void(Node*)> mark = [&](Node* n) {
        n->destroying_ = true;
        for (auto& c : n->children_) mark(c.get());
    };
    mark(this);
    Engine::Inst().ScheduleDestroy(this);
}

// Fills m with the plane transform and returns the depth, which is a plain sum of z values
// untouched by turn or scale: 1 under parents at 2 and 3 gives 6.
float Node::WorldMatrix(float m[6]) const {
    float parentM[6] = {1, 0, 0, 1, 0, 0};
    float depth = 0;
    if (parent_) depth = parent_->WorldMatrix(parentM);
    Compose(m, parentM, localPosition_, localRotation_, localScale_);
    return depth + localPosition_.z;
}

Vec3 Node::Position() const {
    float m[6];
    const float z = WorldMatrix(m);
    return {m[4], m[5], z};
}

Vec3 Node::TransformPoint(Vec3 local) const {
    float m[6];
    const float z = WorldMatrix(m);
    return {m[0] * local.x + m[2] * local.y + m[4], m[1] * local.x + m[3] * local.y + m[5], z + local.z};
}

Vec3 Node::InverseOf(const float m[6], float z, Vec3 world) {
    const float det = m[0] * m[3] - m[2] * m[1];
    // A zero scale flattens the plane and leaves no inverse; the answer is then the local origin,
    // with the depth still converted.
    if (std::fabs(det) < 1e-12f) return {0, 0, world.z - z};
    const float dx = world.x - m[4], dy = world.y - m[5];
    // With m = {2, 0, 0, 2, 10, 0}, world (14, 6) gives det 4, dx 4 and dy 6, hence local (2, 3).
    return {(m[3] * dx - m[2] * dy) / det, (-m[1] * dx + m[0] * dy) / det, world.z - z};
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    float m[6];
    const float z = WorldMatrix(m);
    return InverseOf(m, z, world);
}

Node::Frame Node::WorldFrame() const {
    Frame f;
    f.depth = WorldMatrix(f.m);
    return f;
}

void Node::SetPosition(Vec3 world) { MoveLocally(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Lets a caller read the parent's frame once and place several children with it; the frame must
// still be current.
void Node::SetPositionIn(const Frame& parentFrame, Vec3 world) {
    MoveLocally(InverseOf(parentFrame.m, parentFrame.depth, world));
}

void Node::MoveLocally(Vec3 local) {
    // Put back where it is (bit for bit), the node has not moved: what reads its place since the
    // last stamp would read the same.
    if (std::memcmp(&local, &localPosition_, sizeof local) == 0) return;
    localPosition_ = local;
    movedAt_ = ++transformEpoch_;
}

Vec2 Node::SetPlanePosition(Vec2 world) {
    // The world depth is the parents' depth plus the node's own, as Position() sums it; a root's
    // starts from zero too, so a negative zero reads back as zero there as well.
    float m[6] = {1, 0, 0, 1, 0, 0}; // a root's parent space, as WorldMatrix starts it
    if (parent_) {
        const float parentDepth = parent_->WorldMatrix(m);
        // The node's own z is added to the parents' depth here because InverseOf subtracts that
        // depth again.
        localPosition_ = InverseOf(m, parentDepth, {world.x, world.y, parentDepth + localPosition_.z});
    } else {
        localPosition_ = {world.x, world.y, 0.0f + localPosition_.z};
    }
    movedAt_ = ++transformEpoch_;
    // Computed from the stored local position, so it includes any rounding and matches what
    // Position() would return.
    return PlaceIn(m, localPosition_);
}

// Adds the angles without wrapping, so 350 under 20 gives 370.
float Node::Rotation() const {
    float r = localRotation_;
    for (const Node* n = parent_; n; n = n->parent_) r += n->localRotation_;
    return r;
}

void Node::SetRotation(float worldDegrees) {
    localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
    movedAt_ = ++transformEpoch_;
}

// Gives the same place as Position() and Rotation(), but keeps the chain of parents, nearest
// first, in the caller's Ancestry so that later calls can reuse it.
Node::WorldPlace Node::PlaceAlong(Ancestry& kept) const {
    // The links are checked from this node up, so each kept node is known to be alive (it is the
    // parent of a live node) before it is read.
    // The next link is compared with a kept node, never followed, so the reads do not wait on
    // each other.
    const Node* child = this;
    bool current = true;
    for (std::size_t i = 0; i < kept.count; ++i) {
        if (child->parent_ != kept.nodes[i]) {
            current = false;
            break;
        }
        child = kept.nodes[i];
    }
    // Matching links are not enough: the last kept node must also be a root, or a parent gained
    // above it would be missed.
    if (!current || child->parent_) {
        kept.count = 0;
        for (const Node* n = parent_; n; n = n->parent_) {
            // A chain longer than the room falls back to the plain walks and keeps nothing.
            if (kept.count == Ancestry::kRoom) {
                kept.count = 0;
                return {Position(), Rotation(), parent_->Rotation()};
            }
            kept.nodes[kept.count++] = n;
        }
    }
    // From the root down, as WorldMatrix composes on its way back from the recursion.
    float m[6] = {1, 0, 0, 1, 0, 0};
    float depth = 0;
    for (std::size_t i = kept.count; i-- > 0;) {
        const Node& n = *kept.nodes[i];
        // Compose writes its output while still reading the parent matrix, so the two must not be
        // the same array.
        const float parentM[6] = {m[0], m[1], m[2], m[3], m[4], m[5]};
        Compose(m, parentM, n.localPosition_, n.localRotation_, n.localScale_);
        depth = depth + n.localPosition_.z;
    }
    float mine[6];
    Compose(mine, m, localPosition_, localRotation_, localScale_);
    WorldPlace place;
    place.position = {mine[4], mine[5], depth + localPosition_.z};
    // Summed nearest first, as Rotation() walks up.
    place.rotation = localRotation_;
    if (kept.count > 0) {
        place.parentRotation = kept.nodes[0]->localRotation_;
        place.rotation += place.parentRotation;
        // Floating-point sums depend on order, so this one keeps to that of Rotation().
        for (std::size_t i = 1; i < kept.count; ++i) {
            place.rotation += kept.nodes[i]->localRotation_;
            place.parentRotation += kept.nodes[i]->localRotation_;
        }
    }
    return place;
}

// Multiplies the scales axis by axis and ignores turns between them: (2, 1) under (3, 3) gives (6,
// 3).
Vec2 Node::LossyScale() const {
    Vec2 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_) s = {s.x * n->localScale_.x, s.y * n->localScale_.y};
    return s;
}

} // namespace gc
