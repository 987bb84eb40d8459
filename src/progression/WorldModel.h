#pragma once
// The live view of one world's progress over its save record: the wallet, the campaign
// position, the car-weapon ranks, the four fight-gear slots and the free-coin and speed-boost
// timers. It builds and owns the magic cubes, the research, the car and weapon items with the
// attributes, and the levels. The game has one world, ID 1.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/save/WorldInfo.h"
#include "progression/EvolveModel.h"
#include "progression/FightGearModel.h"
#include "progression/LevelModel.h"
#include "progression/MagicCubeModel.h"
#include "progression/StudyModel.h"

#include <memory>
#include <string>
#include <vector>

class WorldModel {
public:
    // info must outlive the model (it lives in the player's record).
    WorldModel(int id, WorldInfo& info);
    ~WorldModel();
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    WorldInfo* Info;
    int ID;
    std::unique_ptr<EvolveModel> EvolveSystem;
    std::unique_ptr<MagicCubeModel> MagicCube;
    std::unique_ptr<StudyModel> Study;
    // One per saved level record that has a level row; index = level index.
    std::vector<std::unique_ptr<LevelModel>> Levels;
    // The kind of level being played, set by the scene switch.
    LevelType levelType = LevelType::Main;
    std::vector<FightGearModel> FightGears;
    // The last AddLevel reached a level index never reached before.
    bool IsNewLevel = false;

    // Builds the sub-models in their fixed order and subscribes to the clock, the time-away
    // report and the wallet.
    void InitData();
    void LaterInit();

    // Wallet. A slot the record lacks (a save written with a shorter wallet) reads as 0 and is
    // created on the first write.
    float GetCurrency(CurrencyType currencyType) const;
    std::string GetCurrencyStr(CurrencyType currencyType) const;
    bool IsCurrencyEnough(CurrencyType currencyType, float num) const;
    // Adds num (negative to spend), floors the amount at 0, and always announces
    // Events::OnCurrencyChange with [currencyType]. Callers test IsCurrencyEnough first.
    void SetCurrency(CurrencyType currencyType, float num);

    // Campaign position.
    int CurrentLevel() const { return Info->CurrentLevel; }
    int MaxLevelIndex() const { return Info->MaxLevelIndex; }
    LevelModel& CurrentLevelModel() const;
    LevelModel& MaxLevelModel() const;
    // After a won level: one level on (up to the last), and the selection jumps to the highest
    // level reached.
    void AddLevel();
    // The selected level, clamped to the campaign.
    void SetLevel(int level);
    void SetLevelType(LevelType type) { levelType = type; }

    // Car-weapon ranks.
    int CurrentWeaponRank() const { return Info->CurrentWeaponRank; }
    // The highest unlocked rank of a weapon (-1 = locked); a type the record lacks is added
    // first: the car rank for Gear and Empty, one less for Flamethrower and Gatling.
    int GetWeaponRank(WeaponType type);
    int GetWeaponRank(int type) { return GetWeaponRank(static_cast<WeaponType>(type)); }
    bool IsWeaponUnlock(WeaponType type) { return GetWeaponRank(type) == CurrentWeaponRank(); }
    void SetWeaponRank(WeaponType type, int value);
    void SetWeaponRank(int type, int value) { SetWeaponRank(static_cast<WeaponType>(type), value); }
    void SetWeaponMaxRank(WeaponType type, int rank);
    bool IsUnlockRank(WeaponType type, int rank) const;
    // Buys the next car rank: the car and the gear weapon follow it, the flamethrower and the
    // gatling must be unlocked again, and all four items move to the first level of the rank.
    void WeaponAdvanced();
    // The weapon workshop's red points: "Root|WorkShop|Advanced" while the coins pay the car's next
    // rank, "Root|WorkShop|Unlock|<line>" while weapon line 0-2 lags the car's rank and the coins
    // pay its unlock.
    void RefreshWorkShopRedPoint();

    // Fight-gear slots.
    void EquipGear(int index, int id);
    // Into the first empty slot (announces Events::OnFightGearChange with [slot]); nothing when
    // all are full.
    void EquipGear(int id);
    // Empties the first slot holding id (announces the slot); nothing when none does.
    void UnEquipGear(int id);
    bool IsGearEquip(int id) const;
    bool HasEmptyGear() const;
    int GetFightGearNum() const;

    // Free coins and the speed-up boost.
    int FreeCoinNum() const;
    void SetFreeCoin(int value) { Info->FreeCoinNum = value; }
    int FreeCoinSleepTime() const { return Info->FreeCoinSleepTime; }
    void GetFreeCoinReward() { Info->FreeCoinSleepTime = 120; }
    float AccelerateTime() const { return Info->AccelerateTime; }
    void SetAccelerateTime(float value) { Info->AccelerateTime = value; }

private:
    void OnTimeChange(const EvtParam&);
    void OnOfflineBack(const EvtParam& param);
    void OnCurrencyChange(const EvtParam&) { RefreshWorkShopRedPoint(); }
    void Subscribe(bool add);
};
