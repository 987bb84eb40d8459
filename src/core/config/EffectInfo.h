#pragma once
// Text of an equipment effect.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct EffectInfo {
    int ID = 0;
    std::string Info;

    // A new row with every field copied; its arrays are shared with this row.
    EffectInfo Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<EffectInfo>> Fields();
};
