#pragma once
// One equipment item.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct EquipItemData {
    int ID = 0;
    int AttributeID = 0;
    std::string Name;
    std::string IconName;
    int Rank = 0;
    ConfigArray<int> EffectLv;
    ConfigArray<int> EffectID;

    // A new row with every field copied; its arrays are shared with this row.
    EquipItemData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<EquipItemData>> Fields();
};
