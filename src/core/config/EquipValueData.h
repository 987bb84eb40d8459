#pragma once
// Equipment level table; row index = level step.
#include "core/config/ConfigField.h"

#include <span>

struct EquipValueData {
    float Value_101 = 0;
    int Card_101 = 0;
    float Value_102 = 0;
    int Card_102 = 0;
    float Value_103 = 0;
    int Card_103 = 0;
    float Value_201 = 0;
    int Card_201 = 0;
    float Value_202 = 0;
    int Card_202 = 0;
    float Value_203 = 0;
    int Card_203 = 0;
    float Value_301 = 0;
    int Card_301 = 0;
    float Value_302 = 0;
    int Card_302 = 0;
    float Value_303 = 0;
    int Card_303 = 0;

    // A new row with every field copied; its arrays are shared with this row.
    EquipValueData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<EquipValueData>> Fields();
};
