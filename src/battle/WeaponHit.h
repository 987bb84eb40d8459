#pragma once
// How the player's weapons hurt: a collider that belongs to a fight unit takes the damage through
// the unit's own damage path (critical hits, flashes, numbers). Every hit on a zombie or a house
// adds the hit points it took to the level's damage count, which the driver reads, and to the
// count of the function that dealt it (the function gear's FuncID: 301 bomb, 401 drone, 602 fire
// ball ...); a zombie it finishes counts as a kill. The counts are fixed slots, so a hit
// allocates nothing.
#include "platform/Math.h"

#include <array>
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
    // The functions that deal damage, in the order of their counts. The power bar's bomber
    // counts as the power gear's (202), which fills the bar.
    static constexpr std::array<int, 11> kFunctions{202, 301, 401, 501, 601, 602, 603, 604, 605, 607, 608};

    // Hurts the collider's fight unit with the damage of function funcId; false when it has none.
    static bool Hurt(const gc::Collider2D* collider, float damage, int funcId);
    // The same for a unit already looked up (UnitOf); false for none.
    static bool Hurt(BaseFightUnit* unit, float damage, int funcId);
    // Hurts the fight units of at most limit colliders (0: all); the number hurt.
    static int HurtAll(const std::vector<gc::Collider2D*>& colliders, float damage, int funcId, std::size_t limit = 0);
    // Hurts what lies within radius of center on the layer mask.
    static int HurtInCircle(gc::Vec2 center, float radius, std::uint32_t mask, float damage, int funcId,
                            std::size_t limit = 0);
    // The hit points zombies and houses lost to the player in the running level.
    static float DamageDealt();
    // The part of it that function funcId dealt (0 for a function not in kFunctions).
    static float DamageBy(int funcId);
    // Zombies the player's weapons killed in the running level.
    static int Kills();

private:
    static void Count(int funcId, float taken, bool killed);
};
