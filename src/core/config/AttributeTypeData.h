#pragma once
// Display data of one attribute.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct AttributeTypeData {
    int ID = 0;
    std::string Name;
    std::string tip;
    std::string Info;
    int Type = 0;
    bool IsScale = false;

    // A new row with every field copied; its arrays are shared with this row.
    AttributeTypeData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<AttributeTypeData>> Fields();
};
