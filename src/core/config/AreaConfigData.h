#pragma once
// One enemy area of a map; the rows with one MapID form the map, in row order.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct AreaConfigData {
    int MapID = 0;
    int NodeID = 0;
    std::string BuildName;
    float HP = 0;
    int Coin = 0;
    int CoinReward = 0;
    int DiamondReward = 0;
    ConfigArray<float> CreatTime;
    ConfigArray<int> Skin_0;
    ConfigArray<float> Attribute_0;
    int Reward_0 = 0;
    int Num_0 = 0;
    ConfigArray<int> Skin_2;
    ConfigArray<float> Attribute_2;
    int Reward_2 = 0;
    int Num_2 = 0;
    ConfigArray<int> Skin_1;
    ConfigArray<float> Attribute_1;
    int Reward_1 = 0;
    int Num_1 = 0;
    ConfigArray<int> Skin_3;
    ConfigArray<float> Attribute_3;
    int Reward_3 = 0;
    int Num_3 = 0;
    ConfigArray<int> Skin_4;
    ConfigArray<float> Attribute_4;
    int Reward_4 = 0;
    int Num_4 = 0;
    float SpecialCreatTime = 0;
    int SpecialNum = 0;

    // A new row with every field copied; its arrays are shared with this row.
    AreaConfigData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<AreaConfigData>> Fields();
};
