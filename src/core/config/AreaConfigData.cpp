/*
 * Pairs each column name of an area row with the member that holds its value, so that FieldIndex
 * and FindField can reach a field by name.
 */
#include "core/config/AreaConfigData.h"

std::span<const ConfigField<AreaConfigData>> AreaConfigData::Fields() {
    using R = AreaConfigData;
    // Static because the returned span only points at the array. The group of 2 stands before the
    // group of 1, so look positions up by name: counted from 0, Num_0 is at 11, Num_2 at 15 and
    // Num_1 at 19.
    static const ConfigField<R> fields[] = {
        {"MapID", &R::MapID},
        {"NodeID", &R::NodeID},
        {"BuildName", &R::BuildName},
        {"HP", &R::HP},
        {"Coin", &R::Coin},
        {"CoinReward", &R::CoinReward},
        {"DiamondReward", &R::DiamondReward},
        {"CreatTime", &R::CreatTime},
        {"Skin_0", &R::Skin_0},
        {"Attribute_0", &R::Attribute_0},
        {"Reward_0", &R::Reward_0},
        {"Num_0", &R::Num_0},
        {"Skin_2", &R::Skin_2},
        {"Attribute_2", &R::Attribute_2},
        {"Reward_2", &R::Reward_2},
        {"Num_2", &R::Num_2},
        {"Skin_1", &R::Skin_1},
        {"Attribute_1", &R::Attribute_1},
        {"Reward_1", &R::Reward_1},
        {"Num_1", &R::Num_1},
        {"Skin_3", &R::Skin_3},
        {"Attribute_3", &R::Attribute_3},
        {"Reward_3", &R::Reward_3},
        {"Num_3", &R::Num_3},
        {"Skin_4", &R::Skin_4},
        {"Attribute_4", &R::Attribute_4},
        {"Reward_4", &R::Reward_4},
        {"Num_4", &R::Num_4},
        {"SpecialCreatTime", &R::SpecialCreatTime},
        {"SpecialNum", &R::SpecialNum},
    };
    return fields;
}
