// The player and world models: a new game, the wallet, the campaign position, the car rank,
// the fight-gear slots, the timers, the named counters and damaged saves.
#include "progression/ProgressionWorld.h"

#include "core/Const.h"
#include "core/SceneControl.h"
#include "progression/RedPointNames.h"

#include <any>
#include <limits>

namespace {

using WorldModelTest = ProgressionWorld;

TEST_F(WorldModelTest, ANewGameStartsWithTheDefaultWorld) {
    // Recording starts before the player is built, so an event raised during construction is
    // caught. The comparison with the whole list also fails if the event fires twice.
    Record(Events::OnLaterInit);
    NewPlayer();
    EXPECT_EQ(events, (std::vector<std::string>{"OnLaterInit"}));
    WorldModel& w = World();
    EXPECT_EQ(w.ID, 1);
    EXPECT_FLOAT_EQ(w.GetCurrency(CurrencyType::Coin), 400);
    EXPECT_FLOAT_EQ(w.GetCurrency(CurrencyType::Diamond), 0);
    EXPECT_EQ(w.CurrentLevel(), 0);
    EXPECT_EQ(w.MaxLevelIndex(), 0);
    EXPECT_EQ(w.CurrentWeaponRank(), 0);
    // This count has to come before GetWeaponRank(Empty) below, because that read inserts the key
    // and the count would then be 1.
    EXPECT_EQ(w.Info->WeaponMaxRank.count(WeaponType::Empty), 0u);
    EXPECT_EQ(w.GetWeaponRank(WeaponType::Gear), 0);
    // Rank 0 is the first owned rank and -1 means locked, which is why Gear at 0 counts as
    // unlocked and Gatling at -1 does not.
    EXPECT_EQ(w.GetWeaponRank(WeaponType::Flamethrower), -1);
    EXPECT_EQ(w.GetWeaponRank(WeaponType::Gatling), -1);
    EXPECT_EQ(w.GetWeaponRank(WeaponType::Empty), 0);
    EXPECT_EQ(w.Info->WeaponMaxRank.at(WeaponType::Empty), 0); // added on first read
    EXPECT_TRUE(w.IsWeaponUnlock(WeaponType::Gear));
    EXPECT_FALSE(w.IsWeaponUnlock(WeaponType::Gatling));
    EXPECT_EQ(w.Levels.size(), 11u);
    // Comparing addresses proves that the helper hands out the world's own level object, not an
    // equal copy.
    EXPECT_EQ(&DataContral::CurrentLevelModel(), w.Levels[0].get());
    EXPECT_EQ(w.GetFightGearNum(), 0);
    EXPECT_EQ(w.FightGears.size(), 4u);
    EXPECT_EQ(w.FreeCoinNum(), 150);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), Evolve().Car.Value());
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::MagicCube), 3); // every cube idle
}

TEST_F(WorldModelTest, AWinMovesToTheHighestLevelReached) {
    struct Case {
        int current, max;
        int expected;
        bool isNew;
    };
    // A win below the highest level jumps straight to it: 3 of 5 gives 5 and is not new. A win at
    // the highest level moves both numbers up one, so 5 of 5 gives 6 and is new. Index 10 is the
    // last of the 11 levels, so a win there changes nothing and is not new either.
    const Case cases[] = {{3, 5, 5, false}, {5, 5, 6, true}, {10, 10, 10, false}, {0, 0, 1, true}};
    NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.max));
        // Both fields are written straight into the save data, so each case starts from exactly
        // its own pair and not from what the previous win left.
        World().Info->CurrentLevel = c.current;
        World().Info->MaxLevelIndex = c.max;
        World().AddLevel();
        EXPECT_EQ(World().CurrentLevel(), c.expected);
        EXPECT_EQ(World().MaxLevelIndex(), c.expected);
        EXPECT_EQ(World().IsNewLevel, c.isNew);
        EXPECT_EQ(&DataContral::MaxLevelModel(), World().Levels[c.expected].get());
    }
    // SetLevel clamps to 0 through 10. The last win above left MaxLevelIndex at 1, yet 4 is
    // accepted, so the bound is the campaign's length and not the highest level reached.
    for (const auto& [level, expected] : {std::pair{-3, 0}, {4, 4}, {99, 10}}) {
        World().SetLevel(level);
        EXPECT_EQ(World().CurrentLevel(), expected);
    }
}

TEST_F(WorldModelTest, ASceneChangeHandsItsLevelTypeToTheWorld) {
    NewPlayer();
    // Starting from an explicit value keeps the check from passing merely because the field
    // already held Main by default.
    World().levelType = static_cast<LevelType>(7);
    SceneControl::LoadScene(SceneType::MainScene, LevelType::Main, false, nullptr);
    EXPECT_EQ(World().levelType, LevelType::Main);
}

TEST_F(WorldModelTest, SpendingFloorsAtZeroAndAlwaysAnnounces) {
    NewPlayer();
    Record(Events::OnCurrencyChange);
    EXPECT_FALSE(World().IsCurrencyEnough(CurrencyType::Coin, 500));
    // The amount is a change, not a new total: 400 - 500 would be -100 and is stored as 0. The
    // shortfall is not refused, so a caller that must not undercharge has to ask IsCurrencyEnough
    // first.
    World().SetCurrency(CurrencyType::Coin, -500);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Coin), 0);
    World().SetCurrency(CurrencyType::Diamond, 30);
    World().SetCurrency(CurrencyType::Diamond, -30);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), 0);
    // The event carries the currency's number, 0 for Coin and 1 for Diamond. There is one event
    // per call, even when the floor cut the amount.
    EXPECT_EQ(events, (std::vector<std::string>{"OnCurrencyChange 0", "OnCurrencyChange 1", "OnCurrencyChange 1"}));
    EXPECT_TRUE(World().IsCurrencyEnough(CurrencyType::Coin, 0));
    EXPECT_EQ(World().GetCurrencyStr(CurrencyType::Coin), "0");
}

TEST_F(WorldModelTest, AWalletSlotTheSaveLacksReadsZeroAndIsCreatedOnWrite) {
    NewPlayer(Saved(R"({"WorldInfos":[{"Currency":[]}]})"));
    EXPECT_TRUE(World().Info->Currency.empty());
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Coin), 0);
    EXPECT_FALSE(World().IsCurrencyEnough(CurrencyType::Diamond, 1));
    EXPECT_FALSE(Evolve().HasUpMainItem());
    // Diamond sits at index 1, so this write has to grow the empty list to two entries. The Coin
    // entry created on the way starts at 0, not at the 400 of a new game.
    World().SetCurrency(CurrencyType::Diamond, 25);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), 25);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Coin), 0);
    EXPECT_EQ(World().Info->Currency.size(), 2u);
}

TEST_F(WorldModelTest, ACarRankMovesEveryItemToTheFirstLevelOfTheRank) {
    NewPlayer();
    // MaxList holds the last level of each rank, so the entry for rank 0 plus one is the first
    // level of rank 1. LocalLV counts from that level and therefore reads 0 below.
    const int firstOfRank1 = Evolve().Car.MaxList[0] + 1;
    World().WeaponAdvanced();
    EXPECT_EQ(World().CurrentWeaponRank(), 1);
    for (const WeaponItemModel* item : Evolve().ItemModels) {
        EXPECT_EQ(item->Rank(), 1);
        EXPECT_EQ(item->LV(), firstOfRank1);
        EXPECT_EQ(item->LocalLV(), 0);
    }
    World().SetWeaponRank(WeaponType::Gatling, 1);
    EXPECT_TRUE(World().IsWeaponUnlock(WeaponType::Gatling));

    // At the last rank the rank stays, but the ranks, item levels and the event still happen.
    World().Info->CurrentWeaponRank = Const::MaxWeaponRank - 1;
    // Gatling starts above the value it ends with: an advance writes the weapon ranks outright,
    // here 7 for Gear and Empty and 6 for Flamethrower and Gatling, so a higher rank is lowered.
    World().Info->WeaponMaxRank[WeaponType::Gatling] = 7;
    Evolve().Weapon1.SetLV(75);
    World().WeaponAdvanced();
    EXPECT_EQ(World().CurrentWeaponRank(), 7);
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Gear), 7);
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Empty), 7);
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Flamethrower), 6);
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Gatling), 6);
    // MaxList[6] is the last level of rank 6, so one more is the first level of rank 7. The 75 set
    // above is replaced, not added to.
    EXPECT_EQ(Evolve().Weapon1.LV(), Evolve().Weapon1.MaxList[6] + 1);
    EXPECT_EQ(Evolve().Car.Rank(), 7);
    EXPECT_TRUE(Logged("SendEvent advanced number=7"));
}

TEST_F(WorldModelTest, FightGearsFillTheFirstFreeSlot) {
    auto info = std::make_shared<PlayerInfo>();
    info->WorldInfos[0].FightGearIDs = {0, 999, 3, 0}; // 999 has no row
    NewPlayer(info);
    Record(Events::OnFightGearChange);
    WorldModel& w = World();
    EXPECT_FALSE(w.FightGears[1].HasGear());
    EXPECT_EQ(w.Info->FightGearIDs[1], 999); // loading does not rewrite the save
    EXPECT_EQ(w.FightGears[2].FuncID(), 603);
    EXPECT_EQ(w.FightGears[2].Icon(), "Icon/Func/" + w.FightGears[2].FuncData->MainImage + "_icon");

    // Gear 1 takes slot 0. Gear 2 then takes slot 1 although the save holds 999 there, so a slot
    // is free when no gear was loaded into it, whatever number is saved.
    w.EquipGear(1);
    w.EquipGear(2);
    EXPECT_EQ(w.Info->FightGearIDs, (std::vector<int>{1, 2, 3, 0}));
    w.EquipGear(4);
    w.EquipGear(5); // every slot full
    w.UnEquipGear(8); // not equipped
    // The event carries the slot index, not the gear's ID. Gear 4 lands in slot 3, and the two
    // calls that change nothing raise no event.
    EXPECT_EQ(events, (std::vector<std::string>{"OnFightGearChange 0", "OnFightGearChange 1", "OnFightGearChange 3"}));
    EXPECT_FALSE(w.HasEmptyGear());
    EXPECT_EQ(w.GetFightGearNum(), 4);
    // Gear 3 is in slot 2. Removing it writes 0 there and leaves gear 4 in slot 3, so slot indexes
    // stay valid after a removal.
    w.UnEquipGear(3);
    EXPECT_EQ(events.back(), "OnFightGearChange 2");
    EXPECT_EQ(w.Info->FightGearIDs, (std::vector<int>{1, 2, 0, 4}));
    EXPECT_FALSE(w.IsGearEquip(3));
    EXPECT_TRUE(w.IsGearEquip(4));
    EXPECT_TRUE(w.HasEmptyGear());
}

TEST_F(WorldModelTest, FreeCoinsWaitOnTheClockAndOnTimeAway) {
    NewPlayer();
    World().GetFreeCoinReward();
    EXPECT_EQ(World().FreeCoinSleepTime(), 120);
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(World().FreeCoinSleepTime(), 119);
    // Time away shortens the wait and never lengthens it, whatever the number.
    for (const auto& [away, left] : std::initializer_list<std::pair<float, int>>{
             {30.9f, 70}, {-5.0f, 100}, {std::numeric_limits<float>::quiet_NaN(), 100}, {1e30f, 0}, {250.7f, 0}}) {
        // The wait is reset for each case so that the reductions do not add up.
        World().Info->FreeCoinSleepTime = 100;
        EvtDispatcher::Trigger(Events::OnOfflineBack, EvtParam{std::any(away)});
        // Only whole units count: 30.9 takes off 30 and leaves 70. A negative number or NaN leaves
        // 100, and anything longer than the wait ends at 0. Converting NaN or 1e30 straight to int
        // is undefined in C++, so the range has to be settled before a cast.
        EXPECT_EQ(World().FreeCoinSleepTime(), left) << away;
    }
    // The last case left the wait at 0, so this tick shows that the countdown stops there instead
    // of reaching -1.
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(World().FreeCoinSleepTime(), 0);
    World().SetFreeCoin(300);
    EXPECT_EQ(World().FreeCoinNum(), 300);
}

TEST_F(WorldModelTest, CountersAndRedeemCodes) {
    auto info = std::make_shared<PlayerInfo>();
    info->CDKEYList.resize(2);
    info->CDKEYList[0].Key = "DAILY";
    info->CDKEYList[0].IsDayRefresh = true;
    info->CDKEYList[0].hasReward = true;
    info->CDKEYList[1].Key = "ONCE";
    info->CDKEYList[1].hasReward = true;
    // The day changes before the player is built, so the player starts from a save whose daily
    // codes are already due.
    NewDay();
    PlayerModel& player = NewPlayer(info);
    EXPECT_FALSE(player.GetSDKEY("DAILY", true).hasReward); // a new day gives the daily code back
    EXPECT_TRUE(player.GetSDKEY("ONCE", false).hasReward);
    // An unknown code is appended, taking the list from 2 to 3, and the second argument becomes
    // its daily flag.
    CDKEYConfig& added = player.GetSDKEY("NEW", true);
    EXPECT_TRUE(added.IsDayRefresh);
    EXPECT_EQ(player.Data->CDKEYList.size(), 3u);

    EXPECT_EQ(player.GetEventNum("win", false), 0);
    // Passing true counts first and then returns the new number, while false only reads.
    EXPECT_EQ(player.GetEventNum("win", true), 1);
    EXPECT_EQ(player.GetEventNum("win", true), 2);
    EXPECT_EQ(player.GetCustomInfo("gift"), 0);
    player.AddCustomInfo("gift");
    EXPECT_EQ(player.GetCustomInfo("gift"), 1);
}

TEST_F(WorldModelTest, DamagedSavesStillGiveAPlayableWorld) {
    struct Case {
        const char* name;
        const char* json;
        int maxLevel;
    };
    const Case cases[] = {
        {"no world", R"({"WorldInfos":[]})", 0},
        {"no levels", R"({"WorldInfos":[{"LevelInfos":[],"MaxLevelIndex":3}]})", 3},
        {"level past the campaign", R"({"WorldInfos":[{"MaxLevelIndex":40}]})", 10},
        {"negative level", R"({"WorldInfos":[{"MaxLevelIndex":-2}]})", 0},
        {"items out of range", R"({"WorldInfos":[{"EvolveInfo":{"Car":{"Rank":50,"Lv":-4}}}]})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer(Saved(c.json));
        EXPECT_EQ(World().Levels.size(), 11u);
        EXPECT_EQ(World().MaxLevelIndex(), c.maxLevel);
        // None of these saves names a current level, yet it matches the highest one: loading puts
        // the player there after clamping, so 40 becomes 10 and -2 becomes 0.
        EXPECT_EQ(DataContral::CurrentLevelModel().Index, c.maxLevel);
        EXPECT_GE(Evolve().Car.LV(), 0);
        // The rank is used as an index into MaxList, so the bound is strict. The saved rank of 50
        // has to be brought inside the list before it is used.
        EXPECT_LT(Evolve().Car.Rank(), static_cast<int>(Evolve().Car.MaxList.size()));
        EXPECT_GT(Evolve().GetAttribute(AttributeType::CarHP), 0);
    }
}

} // namespace
