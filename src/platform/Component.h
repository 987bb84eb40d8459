#pragma once
// Behaviour attached to a node. The hooks follow the object's life:
//   Awake    once, when the component first exists on an active node;
//   OnEnable each time it becomes enabled on an active node;
//   Start    once, before its first frame;
//   Update / LateUpdate / FixedUpdate while enabled on an active node;
//   OnDisable when it is disabled, its node deactivated, or before it is destroyed;
//   OnDestroy once, at the end of the frame in which it (or its node) was destroyed.
// Routines started by a component stop when its node is deactivated or it is destroyed.
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>

namespace gc {

class Canvas;
class Collider2D;
class ContactListener2D;
class Graphic;
class GraphicRaycaster;
class Node;
class RectMask;
class RectTransform;
class RigidBody2D;

class Component : public Object {
public:
    ~Component() override;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    const std::string& TypeName() const { return typeName_; }

    template <class T>
    T* Get() const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Removes this component at the end of the frame.
    void Destroy();

    // Field values from a template ("scene values"); unknown fields are ignored.
    virtual void Load(const nlohmann::json& fields);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Which per-frame hooks a class overrides, so the engine's passes skip components that have
    // nothing to do in them; whether it hears physics contacts, so their delivery skips the
    // others; whether it is a collider or a rigid body, so the physics finds those on a node
    // without casting every component; and whether it is one of the interface's layout classes
    // (a rectangle, canvas or mask), a graphic or a ray caster, so the canvas walks and the
    // pointer's raycast look only at those. A class whose hooks are not known runs every pass, is
    // asked for contacts and is cast or has its type read to see what it is.
    enum Hooks : std::uint16_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kAllHooks = 7,
        kLayout = 8,
        kContacts = 16,
        kCollider = 32,
        kBody = 64,
        kGraphic = 128,
        kRaycaster = 256,
        kUnknown = 511,
    };
    template <class T>
    static constexpr bool kIsLayout =
        std::is_same_v<T, RectTransform> || std::is_same_v<T, Canvas> || std::is_same_v<T, RectMask>;
    template <class T>
    static constexpr std::uint16_t HooksOf() {
        using Base = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : kFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Base> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : kLateUpdate) |
               (std::is_base_of_v<ContactListener2D, T> ? kContacts : 0) |
               (std::is_base_of_v<Collider2D, T> ? kCollider : 0) | (std::is_base_of_v<RigidBody2D, T> ? kBody : 0) |
               (kIsLayout<T> ? kLayout : 0) | (std::is_base_of_v<Graphic, T> ? kGraphic : 0) |
               (std::is_base_of_v<GraphicRaycaster, T> ? kRaycaster : 0);
    }

    // Engine bookkeeping (called by Node and Engine only).
    struct Lifecycle {
        bool awoken = false;
        bool enabledCalled = false;
        bool started = false;
        bool destroyedCalled = false;
        std::uint16_t hooks = kUnknown;
        std::uint8_t listed = 0;    // the engine passes it is in
        std::uint64_t order = 0;    // registration order (0: not registered)
        std::uint32_t routines = 0; // started routines of its own not yet finished
    };
    Lifecycle& lifecycle() { return life_; }
    const Lifecycle& lifecycle() const { return life_; }
    void Attach(Node* node, std::string typeName);

protected:
    Component() = default;

private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
    std::string typeName_;
    Lifecycle life_;
};

} // namespace gc

#include "platform/Node.h"

inline bool gc::Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !IsDestroying();
}

template <class T>
T* gc::Component::Get() const {
    return node_ ? node_->Get<T>() : nullptr;
}
