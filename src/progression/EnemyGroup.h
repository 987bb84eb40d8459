#pragma once
// One group of enemies an area releases.
#include "core/config/AreaConfigData.h"

#include <optional>
#include <vector>

struct EnemyGroup {
    // Enemy ids (template * 1000 + skin).
    std::vector<int> EnemyIDs;
    float Damage = 0;
    float HP = 0;
    int Reward = 0; // per enemy
    int Num = 0;

    // The group of enemy type t (0 to 4) from the row's columns "Num_t", "Skin_t",
    // "Attribute_t" (damage, hit points) and "Reward_t"; none when its count is 0 or less.
    static std::optional<EnemyGroup> FromColumns(const AreaConfigData& row, int t);
    // The group of type t's columns with a given count (the special enemies take theirs from
    // SpecialNum).
    static EnemyGroup FromColumns(const AreaConfigData& row, int t, int num);
};
