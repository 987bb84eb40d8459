/*
 * Maps the three columns of a weapon rank row to the members they fill.
 */
#include "core/config/CarWeaponData.h"

std::span<const ConfigField<CarWeaponData>> CarWeaponData::Fields() {
    using R = CarWeaponData;
    static const ConfigField<R> fields[] = {
        {"WeaponType", &R::WeaponType},
        {"Rank", &R::Rank},
        {"Name", &R::Name},
    };
    return fields;
}
