#pragma once
// One kind of gear the board can create.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct GearCreatData {
    int ID = 0;
    std::string Name;
    int Price = 0;
    int MaxNum = 0;
    float NormalWeight = 0;
    float NormalAD = 0;
    float HighWeight = 0;
    float HighAD = 0;

    // A new row with every field copied; its arrays are shared with this row.
    GearCreatData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<GearCreatData>> Fields();
};
