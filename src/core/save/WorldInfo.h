#pragma once
// One world's progress: the wallet, the levels, the car and its weapons, research, magic cubes,
// the weapon ranks and the fight-gear slots.
#include "core/Enums.h"
#include "core/save/EvolveInfo.h"
#include "core/save/LevelInfo.h"
#include "core/save/MagicCubeInfo.h"
#include "core/save/StudyInfo.h"

#include <map>
#include <vector>

class WorldInfo : public BaseSaveInfo {
public:
    WorldInfo() { WorldInfo::InitDefault(); }

    std::vector<float> Currency; // index = CurrencyType
    int CurrentLevel;
    int MaxLevelIndex;
    int CurrentWeaponRank;
    ::EvolveInfo EvolveInfo;
    ::MagicCubeInfo MagicCubeInfo;
    ::StudyInfo StudyInfo;
    std::vector<LevelInfo> LevelInfos;
    std::map<WeaponType, int> WeaponMaxRank; // -1 means locked
    int FreeCoinNum;
    int FreeCoinSleepTime;
    float AccelerateTime;
    std::vector<int> FightGearIDs; // 0 means an empty slot

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
