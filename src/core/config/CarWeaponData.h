#pragma once
// Display name of one weapon rank; the rows of one WeaponType are its ranks in order.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct CarWeaponData {
    int WeaponType = 0;
    int Rank = 0;
    std::string Name;

    // A new row with every field copied; its arrays are shared with this row.
    CarWeaponData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<CarWeaponData>> Fields();
};
