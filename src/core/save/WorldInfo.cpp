/*
 * Builds a fresh world's state and lists it for saving; the nested records reset through their own
 * InitDefault.
 */
#include "core/save/WorldInfo.h"

#include "core/Const.h"
#include "core/save/SaveFields.h"

void WorldInfo::InitDefault() {
    // All ten slots go to 0 before the Coin slot gets 400; the indexed write needs the vector
    // sized first.
    Currency.assign(10, 0.0f);
    Currency[static_cast<int>(CurrencyType::Coin)] = 400;
    CurrentLevel = 0;
    MaxLevelIndex = 0;
    CurrentWeaponRank = 0;
    EvolveInfo.InitDefault();
    MagicCubeInfo.InitDefault();
    StudyInfo.InitDefault();
    // Indexes run from 0 to Const::MaxLevelIndex inclusive, hence the + 1: a maximum of 9 would
    // give 10 entries.
    LevelInfos.assign(Const::MaxLevelIndex + 1, LevelInfo());
    WeaponMaxRank = {{WeaponType::Gear, 0}, {WeaponType::Flamethrower, -1}, {WeaponType::Gatling, -1}};
    FreeCoinNum = 0;
    FreeCoinSleepTime = 0;
    AccelerateTime = 0;
    FightGearIDs = {0, 0, 0, 0};
}

void WorldInfo::Fields(SaveFields& f) {
    f("Currency", Currency);
    f("CurrentLevel", CurrentLevel);
    f("MaxLevelIndex", MaxLevelIndex);
    f("CurrentWeaponRank", CurrentWeaponRank);
    f("EvolveInfo", EvolveInfo);
    f("MagicCubeInfo", MagicCubeInfo);
    f("StudyInfo", StudyInfo);
    f("LevelInfos", LevelInfos);
    f("WeaponMaxRank", WeaponMaxRank);
    f("FreeCoinNum", FreeCoinNum);
    f("FreeCoinSleepTime", FreeCoinSleepTime);
    f("AccelerateTime", AccelerateTime);
    f("FightGearIDs", FightGearIDs);
}
