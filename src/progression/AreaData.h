#pragma once
// One area of a level's street at run time: its building and the enemy groups it releases.
#include "core/config/AreaConfigData.h"
#include "platform/Math.h"
#include "progression/EnemyGroup.h"

#include <optional>
#include <string>
#include <vector>

struct AreaData {
    // The area has a building (BuildName is not "0"); an open area ends when its enemies die.
    bool HasBuild = false;
    std::string BuildName;
    float HP = 0;
    gc::Vec3 CreatTime; // spawn timing
    float Coin = 0;
    float CoinReward = 0;    // completion reward when this is the last area reached
    float DiamondReward = 0;
    float SpecialCreatTime = 0;
    int SpecialNum = 0;
    // One group per enemy type with a count above 0, in type order.
    std::vector<EnemyGroup> Groups;
    // The special enemies (type-4 columns, SpecialNum of them) when SpecialNum is above 0.
    std::optional<EnemyGroup> SpecialGroup;

    explicit AreaData(const AreaConfigData& row);
};
