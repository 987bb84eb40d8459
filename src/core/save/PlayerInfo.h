#pragma once
// The player's whole progress: the worlds (only the first is used), tutorial flags, named
// counters, sound switches, tasks, redeemed codes, the privacy consent, the shop's daily counters and
// the equipment cards.
#include "core/save/CDKEYConfig.h"
#include "core/save/EquipInfo.h"
#include "core/save/ShopInfo.h"
#include "core/save/TaskInfo.h"
#include "core/save/WorldInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PlayerInfo : public BaseSaveInfo {
public:
    static constexpr const char* SaveKey = "PlayerInfo";
    PlayerInfo() { PlayerInfo::InitDefault(); }

    int CurrentWorldId;
    std::vector<WorldInfo> WorldInfos;
    // Tutorial flags: true means still to be shown.
    bool ShowNewTutorial;
    bool ShowWeaponTutorial;
    bool ShowCarTutorial;
    bool ShowPowerTutorial;
    bool ShowBoxTutorial;
    bool ShowGearTutorial;
    bool ShowStudyTutorial;
    bool ShowMoveTutorial;
    bool ShowFlyTutorial;
    bool ShowEquipTutorial;
    std::int64_t OfflineTime;
    std::map<std::string, int> EventNum;
    std::map<std::string, int> CustomInfo;
    bool HasMusic;
    bool HasSound;
    bool HasVibrations;
    float MusicScale;
    float SFXScale;
    TaskInfo taskInfo;
    std::vector<CDKEYConfig> CDKEYList;
    bool IsAgreePrivacy;
    ShopInfo shopInfo;
    EquipInfo equipInfo;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
