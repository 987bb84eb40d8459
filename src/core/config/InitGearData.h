#pragma once
// One gear of a starting layout.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct InitGearData {
    int ConfigID = 0;
    int CreatID = 0;
    int SeatID = 0;
    bool IsAD = false;
    bool CanMove = false;
    std::string CustomValue;

    // A new row with every field copied; its arrays are shared with this row.
    InitGearData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<InitGearData>> Fields();
};
