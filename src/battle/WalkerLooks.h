#pragma once
// The walkers' looks around them (GroundEnemy's "Forward", "Up" and "Down" boxes): how many
// colliders of their lane, not their own, overlap an upright box. Every walker looks on the same
// free-update tick, and a box query each walked the physics tree again for the same few zombies;
// here the first look after anything moved reads the world once — each collider's box, by
// layer — and the looks until the next move are answered from that reading. The answer is the
// physics' own: a shape other than an upright box, or one so close to the edge of the box that
// rounding could decide, leaves the look to the physics query.
#include "platform/Math.h"

#include <optional>

namespace gc {
class Node;
class RigidBody2D;
} // namespace gc

class WalkerLooks {
public:
    // The colliders on layer whose shapes overlap the upright box (centre and full size), those
    // of body self left out, counted up to limit.
    static int Count(const gc::Node* looker, gc::Vec2 center, gc::Vec2 size, int layer, const gc::RigidBody2D* self,
                     int limit);
    // The same from the reading alone: nothing when only the physics can tell.
    static std::optional<int> FromReading(const gc::Node* looker, gc::Vec2 center, gc::Vec2 size, int layer,
                                          const gc::RigidBody2D* self, int limit);
    // The same asked of the physics (a box query).
    static int Ask(gc::Vec2 center, gc::Vec2 size, int layer, const gc::RigidBody2D* self, int limit);
};
