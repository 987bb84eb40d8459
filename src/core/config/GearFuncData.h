#pragma once
// One function-gear behaviour.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct GearFuncData {
    int FuncID = 0;
    std::string Name;
    std::string GearImage;
    std::string MainImage;
    std::string Info;
    float BaseSpeed = 0;
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;
    float Value4 = 0;

    // A new row with every field copied; its arrays are shared with this row.
    GearFuncData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<GearFuncData>> Fields();
};
