#pragma once
// The resources that the tables cannot hold: currency icons and names, the shared materials,
// the frost tint, per level type the enemy templates, and which gear each creation id makes. Loaded from the data asset
// "Config/ResourcesConfig" (assets/Config/ResourcesConfig.json).
#include "core/config/GearKinds.h"
#include "core/config/LevelConfig.h"
#include "platform/Math.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct ResourcesConfig {
    static constexpr const char* AssetFile = "Config/ResourcesConfig.json";

    std::vector<std::string> CurrencyIcons; // picture per CurrencyType
    std::vector<std::string> CurrencyNames; // display name per CurrencyType
    std::vector<int> ResourcesRewards;      // the free-resources offer's amount per CurrencyType
    std::string OutLineMat;                 // outline of highlighted gears
    std::string GrayUIMat;                  // grey-out of locked interface items
    std::string DamageMat;                  // hit flash
    std::string Energy_Ball_Red;            // an alternative energy-ball picture
    gc::Color FrostColor;                   // tint of frozen enemies
    std::vector<LevelConfig> LevelConfigs;  // per LevelType
    GearKinds Gears;                        // creation ids and function-gear templates

    // The entry of a level type, or null.
    const LevelConfig* GetLevelConfig(int levelType) const;

    // Reads the asset's tree; every field must be there with the right kind of value.
    static bool FromJson(const nlohmann::json& j, ResourcesConfig& out, std::string& error);
    // Loads and reads the asset.
    static bool Load(ResourcesConfig& out, std::string& error);
};
