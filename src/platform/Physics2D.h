#pragma once
// 2D physics for the game: one world per scene (made when its first body or collider appears),
// the layer collision matrix, gravity and the queries. Layers are node layers 0–31; a layer
// mask has bit n set for layer n. Queries see triggers too, and search every loaded scene.
#include "platform/Math.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace gc {

class Collider2D;
class Node;
class PhysicsWorld2D;
class Scene;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
    Node* node() const;
};

class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // Collision matrix: whether colliders on layers a and b touch (all pairs do by default).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static std::uint32_t LayerCollisionMask(int layer);
    static bool LayersCollide(int a, int b);

    // The first collider on a layer of mask that contains the point / overlaps the shape.
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t mask = AllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t mask = AllLayers);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t mask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t mask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                  std::uint32_t mask = AllLayers);
    // The same into a list the caller keeps (emptied first), so a query asked every frame
    // reuses its room instead of taking a new list from the heap.
    static void OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t mask,
                              std::vector<Collider2D*>& out);
    static void OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask, std::vector<Collider2D*>& out);
    // The nearest collider along the ray (a collider the ray starts inside is not hit).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                std::uint32_t mask = AllLayers);

    // The world of a scene (made when create is set and there is none).
    static PhysicsWorld2D* WorldOf(Scene* scene, bool create = true);
    // One fixed step of every world (the engine's Physics stage runs it).
    static void Step();
    // Called with each world just before its Box2D step, once the step's bodies are built and
    // placed: a recording of the steps (the benchmarks' bare replay) sees exactly the bodies and
    // states the step moves. Empty: none.
    using StepObserver = std::function<void(PhysicsWorld2D&)>;
    static void SetStepObserver(StepObserver observer);
    static const StepObserver& GetStepObserver();
    static std::size_t WorldCount();
    // Back to no worlds, default gravity, a full matrix and no step observer (a new test).
    static void Reset();
};

} // namespace gc
