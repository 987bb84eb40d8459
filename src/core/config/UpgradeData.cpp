/*
 * Binds the upgrade table's column names to UpgradeData members, in column order.
 */
#include "core/config/UpgradeData.h"

std::span<const ConfigField<UpgradeData>> UpgradeData::Fields() {
    using R = UpgradeData;
    // Values and costs alternate per item, so a new item needs its pair of columns at the matching
    // place in the table.
    static const ConfigField<R> fields[] = {
        {"LV", &R::LV},
        {"BoxValue", &R::BoxValue},
        {"BoxConsume", &R::BoxConsume},
        {"Weapon1Value", &R::Weapon1Value},
        {"Weapon1Consume", &R::Weapon1Consume},
        {"Weapon2Value", &R::Weapon2Value},
        {"Weapon2Consume", &R::Weapon2Consume},
        {"Weapon3Value", &R::Weapon3Value},
        {"Weapon3Consume", &R::Weapon3Consume},
    };
    return fields;
}
