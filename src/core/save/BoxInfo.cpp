/*
 * Defaults and saved names of a box record with two nested items.
 */
#include "core/save/BoxInfo.h"

#include "core/save/SaveFields.h"

void BoxInfo::InitDefault() {
    Box.InitDefault();
    Weapon.InitDefault();
    WeaponID = 0;
    // The :: reaches the enum, whose name the member hides here.
    WeaponType = ::WeaponType::Empty;
}

void BoxInfo::Fields(SaveFields& f) {
    f("Box", Box);
    f("Weapon", Weapon);
    f("WeaponID", WeaponID);
    f("WeaponType", WeaponType);
}
