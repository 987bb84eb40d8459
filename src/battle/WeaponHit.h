#pragma once
// How the player's weapons hurt: a collider that belongs to a fight unit takes the damage through
// the unit's own damage path (critical hits, flashes, numbers). Every hit on a zombie or a house
// adds the hit points it took to the level's damage count, which the driver reads.
#include "platform/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gc {
class Collider2D;
}
class BaseFightUnit;

class WeaponHit {
public:
    // The fight unit the collider belongs to, or null.
    static BaseFightUnit* UnitOf(const gc::Collider2D* collider);
    // Hurts the collider's fight unit; false when it has none.
    static bool Hurt(const gc::Collider2D* collider, float damage);
    // Hurts the fight units of at most limit colliders (0: all); the number hurt.
    static int HurtAll(const std::vector<gc::Collider2D*>& colliders, float damage, std::size_t limit = 0);
    // Hurts what lies within radius of center on the layer mask.
    static int HurtInCircle(gc::Vec2 center, float radius, std::uint32_t mask, float damage, std::size_t limit = 0);
    // The hit points zombies and houses lost to the player in the running level.
    static float DamageDealt();

private:
    static void Count(float taken);
};
