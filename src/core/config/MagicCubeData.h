#pragma once
// Magic cube bonuses; row index = cube rank.
#include "core/config/ConfigField.h"

#include <span>

struct MagicCubeData {
    int LV = 0;
    ConfigArray<float> Cube1;
    ConfigArray<float> Cube2;
    ConfigArray<float> Cube3;

    // A new row with every field copied; its arrays are shared with this row.
    MagicCubeData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<MagicCubeData>> Fields();
};
