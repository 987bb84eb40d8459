#pragma once
// One level of the campaign; row index = level index.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct LevelData {
    int ID = 0;
    int GroupID = 0;
    int StepID = 0;
    std::string Name;
    int LevelType = 0;
    int MapID = 0;
    std::string MapName;
    int InitGearID = 0;
    ConfigArray<float> Reward1;
    ConfigArray<float> Reward2;
    ConfigArray<float> Reward3;

    // A new row with every field copied; its arrays are shared with this row.
    LevelData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<LevelData>> Fields();
};
