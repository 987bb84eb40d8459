/*
 * Holds maps keyed by equipment type beside plain counters and lists; construction runs
 * InitDefault, and Fields serves saving and loading.
 */
#pragma once
// Equipment and card offers; part of the player record.
#include "core/Enums.h"
#include "core/save/BaseItemInfo.h"

#include <map>
#include <vector>

class EquipInfo : public BaseSaveInfo {
public:
    EquipInfo() { EquipInfo::InitDefault(); }

    // The integers have no initializers here, so InitDefault must set them.
    int GainTime;
    int SleepTime;
    std::map<EquipType, int> CurrentEquipIndex;
    std::map<EquipType, std::vector<BaseItemInfo>> EquipItems;
    std::map<EquipType, std::vector<int>> NewEquip;
    std::vector<int> CurrentSelectEquip;
    std::vector<int> CurrentCardNum;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
