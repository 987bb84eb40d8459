/*
 * Sets a new player's starting state and names the fields for the save. Nested records are
 * defaulted through their own InitDefault and merged field by field on loading, while plain values
 * and dictionaries are replaced.
 */
#include "core/save/PlayerInfo.h"

#include "core/save/SaveFields.h"

void PlayerInfo::InitDefault() {
    CurrentWorldId = 1;
    // One world exists from the start, and loading merges the first saved world into it. Further
    // saved worlds are appended.
    WorldInfos.assign(1, WorldInfo());
    ShowNewTutorial = true;
    ShowWeaponTutorial = true;
    ShowCarTutorial = true;
    // From here on the tutorial flags start off, unlike the three above.
    ShowPowerTutorial = false;
    ShowBoxTutorial = false;
    ShowGearTutorial = false;
    ShowStudyTutorial = false;
    ShowMoveTutorial = false;
    ShowFlyTutorial = false;
    ShowEquipTutorial = false;
    OfflineTime = 0;
    EventNum.clear();
    CustomInfo.clear();
    HasMusic = true;
    HasSound = true;
    HasVibrations = true;
    MusicScale = 0.5f;
    SFXScale = 0.5f;
    taskInfo.InitDefault();
    CDKEYList.clear();
    IsAgreePrivacy = false;
    shopInfo.InitDefault();
    equipInfo.InitDefault();
}

void PlayerInfo::Fields(SaveFields& f) {
    f("CurrentWorldId", CurrentWorldId);
    f("WorldInfos", WorldInfos);
    f("ShowNewTutorial", ShowNewTutorial);
    f("ShowWeaponTutorial", ShowWeaponTutorial);
    f("ShowCarTutorial", ShowCarTutorial);
    f("ShowPowerTutorial", ShowPowerTutorial);
    f("ShowBoxTutorial", ShowBoxTutorial);
    f("ShowGearTutorial", ShowGearTutorial);
    f("ShowStudyTutorial", ShowStudyTutorial);
    f("ShowMoveTutorial", ShowMoveTutorial);
    f("ShowFlyTutorial", ShowFlyTutorial);
    f("ShowEquipTutorial", ShowEquipTutorial);
    f("OfflineTime", OfflineTime);
    // A saved dictionary replaces the current one, so no counter from before loading survives.
    f("EventNum", EventNum);
    f("CustomInfo", CustomInfo);
    f("HasMusic", HasMusic);
    f("HasSound", HasSound);
    f("HasVibrations", HasVibrations);
    f("MusicScale", MusicScale);
    f("SFXScale", SFXScale);
    f("taskInfo", taskInfo);
    // The default list is empty, so loading builds every entry from a fresh CDKEYConfig.
    f("CDKEYList", CDKEYList);
    f("IsAgreePrivacy", IsAgreePrivacy);
    f("shopInfo", shopInfo);
    f("equipInfo", equipInfo);
}
