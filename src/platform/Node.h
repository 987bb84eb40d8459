#pragma once
// A scene object: a name, a parent, ordered children, an active flag, a layer, a 2D transform
// with depth, and components. Children are found by slash-separated paths ("Root/List/Num").
#include "platform/ComponentRegistry.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace gc {

class Component;
class Scene;

class Node final : public Object {
public:
    // A new node under parent, or a new root of the active scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    // A node in no scene; its components wake only once it joins an active tree.
    static std::unique_ptr<Node> CreateDetached(std::string name);
    ~Node() override;
    // Nodes alive in the process (every scene, detached templates and nodes waiting for their
    // deferred destruction included); a soak compares it across scene switches.
    static std::size_t LiveCount() { return live_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    Scene* GetScene() const;
    Node* Parent() const { return parent_; }
    // Moves the node under another parent (null: a root of its scene), keeping its world
    // position when worldPositionStays is set.
    void SetParent(Node* parent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1 << 30)); }
    // The descendant at a slash-separated path of child names, or null.
    Node* Find(std::string_view path) const;
    // "Parent/Child" path from the scene root down to this node.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerEpoch_;
        layer_ = layer;
    }
    // Grows whenever any node's layer changes (the physics keeps filter bits made from layers).
    static std::uint64_t LayerEpoch() { return layerEpoch_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Transform. Positions carry a depth z; rotation is degrees about the view axis.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        movedAt_ = ++transformEpoch_;
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        movedAt_ = ++transformEpoch_;
    }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        movedAt_ = ++transformEpoch_;
    }
    // The description a template or scene built this node from (null for a node made by code).
    const std::shared_ptr<const nlohmann::json>& BuildDesc() const { return buildDesc_; }
    void SetBuildDesc(std::shared_ptr<const nlohmann::json> desc) { buildDesc_ = std::move(desc); }
    // Grows whenever any node's transform or parent changes, so a cache of world places can tell
    // that nothing moved since it was filled.
    static std::uint64_t TransformEpoch() { return transformEpoch_; }
    // Whether this node's world place may have changed after the epoch was read: it, or a node
    // above it, changed its transform or parent since.
    bool MovedSince(std::uint64_t epoch) const {
        for (const Node* n = this; n; n = n->parent_)
            if (n->movedAt_ > epoch) return true;
        return false;
    }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // The node's world matrix and depth, which SetPosition reads of the parent: a caller placing
    // many children of one parent keeps it while the parent has not moved (MovedSince) and
    // places each with SetPositionIn, the same result as SetPosition, without composing it
    // again for every child.
    struct Frame {
        float m[6];
        float depth;
    };
    Frame WorldFrame() const;
    void SetPositionIn(const Frame& parentFrame, Vec3 world);
    // SetPosition({x, y, Position().z}) with the same result, reading the parents' place once
    // (a body moves its node in the plane every step). Gives Position().xy() as it reads from
    // now on, until the node or a parent moves: the place asked for, give or take rounding.
    Vec2 SetPlanePosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    // Position(), Rotation() and the parent's Rotation() (0 for a root) in one go, the very values
    // those calls give, composed over this node's ancestors as the caller last saw them (nearest
    // first, kept in the caller's own room): while they still are its ancestry the parents are
    // read side by side instead of one link after another, which is what a deep node's world
    // place costs when its parents are out of the cache. Ancestors that no longer are get looked
    // up again; a node deeper than the room is placed by the walking calls.
    struct WorldPlace {
        Vec3 position;
        float rotation = 0, parentRotation = 0;
    };
    struct Ancestry {
        static constexpr std::size_t kRoom = 8;
        std::array<const Node*, kRoom> nodes{};
        std::size_t count = 0;
    };
    WorldPlace PlaceAlong(Ancestry& kept) const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T* Add(Args&&... args);
    // Adds a component made elsewhere (the template loader creates them by type name).
    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

    // Destroys the node, its children and components at the end of the frame.
    void Destroy();

    // Engine side.
    void RemoveDestroyedComponents();
    std::unique_ptr<Node> DetachChild(Node* child);
    void AdoptChild(std::unique_ptr<Node> child, int index = -1);
    // Runs the activation hooks of every component in the subtree that is now active.
    void NotifyActivated();
    // Runs the deactivation hooks of every component in the subtree.
    void NotifyDeactivated();
    void RunDestroyHooks();

private:
    explicit Node(std::string name);
    static bool IsLive(const Component* c);
    void RefreshActiveInHierarchy(bool parentActive);
    float WorldMatrix(float m[6]) const;
    // The point in the space of a node whose world matrix is m and depth z.
    static Vec3 InverseOf(const float m[6], float z, Vec3 world);
    // Takes the local place, leaving the move stamp alone when it is bit for bit the one held.
    void MoveLocally(Vec3 local);
    void AssertChildrenUnlocked() const;

    std::string name_;
    std::size_t nameHash_ = 0;
    Node* parent_ = nullptr;
    static inline std::uint64_t transformEpoch_ = 0;
    std::uint64_t movedAt_ = 0; // the epoch of its last own change of transform or parent
    static inline std::uint64_t layerEpoch_ = 0;
    std::shared_ptr<const nlohmann::json> buildDesc_;
    Scene* scene_ = nullptr; // set on roots only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    std::string tag_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    mutable int walkDepth_ = 0; // > 0 while the child list is being walked
    static inline std::size_t live_ = 0;
    friend class ChildWalkGuard;
    friend class Scene;
};

// Marks a node's child list as being walked; a change meanwhile is a bug and is reported with
// an error in the log (the change itself goes through: walks go by index, so it skips or
// repeats a child at worst).
class ChildWalkGuard {
public:
    explicit ChildWalkGuard(const Node* node) : node_(node) { ++node_->walkDepth_; }
    ~ChildWalkGuard() { --node_->walkDepth_; }
    ChildWalkGuard(const ChildWalkGuard&) = delete;
    ChildWalkGuard& operator=(const ChildWalkGuard&) = delete;

private:
    const Node* node_;
};

template <class T, class... Args>
T* Node::Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->lifecycle().hooks = T::template HooksOf<T>();
    T* raw = c.get();
    AddComponent(std::move(c), ComponentRegistry::NameOf(typeid(T)));
    return raw;
}

template <class T>
T* Node::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) return t;
    return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Node::GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (auto* t = n->Get<T>()) return t;
    return nullptr;
}

} // namespace gc
