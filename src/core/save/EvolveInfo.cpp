/*
 * Resets the car and weapon items through their own InitDefault and saves them as nested records.
 */
#include "core/save/EvolveInfo.h"

#include "core/save/SaveFields.h"

void EvolveInfo::InitDefault() {
    for (BaseItemInfo* item : {&Car, &Weapon1, &Weapon2, &Weapon3}) item->InitDefault();
}

void EvolveInfo::Fields(SaveFields& f) {
    f("Car", Car);
    f("Weapon1", Weapon1);
    f("Weapon2", Weapon2);
    f("Weapon3", Weapon3);
}
