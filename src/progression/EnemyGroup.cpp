/*
 * Builds an enemy group from numbered table columns, finding each field by a name made from the
 * type: type 2 reads "Skin_2", "Attribute_2" and "Reward_2". The shorter overload takes the count
 * from the row and passes it to the other one.
 */
#include "progression/EnemyGroup.h"

#include "core/config/ConfigField.h"

#include <string>

std::optional<EnemyGroup> EnemyGroup::FromColumns(const AreaConfigData& row, int t) {
    const std::string digit = std::to_string(t);
    const int* num = FindField<int>(row, "Num_" + digit);
    if (!num || *num <= 0) return std::nullopt;
    return FromColumns(row, t, *num);
}

EnemyGroup EnemyGroup::FromColumns(const AreaConfigData& row, int t, int num) {
    // A column that is not found leaves the group's default, an empty list or 0.
    const std::string digit = std::to_string(t);
    const auto* skins = FindField<ConfigArray<int>>(row, "Skin_" + digit);
    const auto* attribute = FindField<ConfigArray<float>>(row, "Attribute_" + digit);
    const int* reward = FindField<int>(row, "Reward_" + digit);
    EnemyGroup group;
    group.Num = num;
    if (skins) group.EnemyIDs = skins->ToVector();
    if (attribute) {
        group.Damage = (*attribute)[0];
        group.HP = (*attribute)[1];
    }
    if (reward) group.Reward = *reward;
    return group;
}
