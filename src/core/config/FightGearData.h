#pragma once
// One fight gear for the fight-gear slots.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct FightGearData {
    int ID = 0;
    int FuncID = 0;
    std::string Name;
    std::string TipInfo;
    std::string Info;
    int LevelID = 0;

    // A new row with every field copied; its arrays are shared with this row.
    FightGearData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<FightGearData>> Fields();
};
