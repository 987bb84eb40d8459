/*
 * Sets up the starting equipment and names the fields for saving.
 */
#include "core/save/EquipInfo.h"

#include "core/save/SaveFields.h"

void EquipInfo::InitDefault() {
    GainTime = 0;
    SleepTime = 0;
    // Indices 0 match the entries raised to level 1 below; -1 lies outside any list, so clothing
    // starts without one.
    CurrentEquipIndex = {{EquipType::MainWeapon, 0}, {EquipType::Tactical, 0}, {EquipType::Clothing, -1}};
    EquipItems.clear();
    NewEquip.clear();
    for (EquipType type : {EquipType::MainWeapon, EquipType::Tactical, EquipType::Clothing}) {
        // Three entries per type, all at level and rank 0 until the next loop.
        EquipItems[type].assign(3, BaseItemInfo());
        NewEquip[type].clear();
    }
    for (EquipType type : {EquipType::MainWeapon, EquipType::Tactical}) {
        EquipItems[type][0].Lv = 1;
        EquipItems[type][0].Rank = 1;
    }
    CurrentSelectEquip.clear();
    CurrentCardNum.clear();
}

void EquipInfo::Fields(SaveFields& f) {
    f("GainTime", GainTime);
    f("SleepTime", SleepTime);
    f("CurrentEquipIndex", CurrentEquipIndex);
    // A loaded map replaces the default one whole, so a type it lacks has no entry afterwards.
    f("EquipItems", EquipItems);
    f("NewEquip", NewEquip);
    f("CurrentSelectEquip", CurrentSelectEquip);
    f("CurrentCardNum", CurrentCardNum);
}
