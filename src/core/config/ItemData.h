#pragma once
// An upgradable item (car, car weapons, magic cubes).
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct ItemData {
    int ID = 0;
    std::string Name;
    std::string Info;
    int CanADUP = 0;
    ConfigArray<int> MaxLv;
    ConfigArray<float> Consume;

    // A new row with every field copied; its arrays are shared with this row.
    ItemData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<ItemData>> Fields();
};
