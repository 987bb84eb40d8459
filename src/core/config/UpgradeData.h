#pragma once
// Level table of the car and its three weapons; row index = item level.
#include "core/config/ConfigField.h"

#include <span>

struct UpgradeData {
    int LV = 0;
    float BoxValue = 0;
    float BoxConsume = 0;
    float Weapon1Value = 0;
    float Weapon1Consume = 0;
    float Weapon2Value = 0;
    float Weapon2Consume = 0;
    float Weapon3Value = 0;
    float Weapon3Consume = 0;

    // A new row with every field copied; its arrays are shared with this row.
    UpgradeData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<UpgradeData>> Fields();
};
