// Levels: areas and their enemy groups from the area rows, the reward boxes, and the dungeon.
#include "progression/ProgressionWorld.h"

#include "core/save/DungeonInfo.h"
#include "progression/DungeonModel.h"

namespace {

using LevelModelTest = ProgressionWorld;

TEST_F(LevelModelTest, AreasComeFromTheRowsOfTheLevelsMap) {
    NewPlayer();
    // The list counts from 0 and level IDs from 1, so index 5 holds level 6.
    const LevelModel& level = *World().Levels[5]; // map 6: twelve areas
    EXPECT_EQ(level.ID(), 6);
    // Areas are found through the level's MapID, not its own ID, and must keep the order of the
    // rows, as the loop compares them index by index.
    const auto rows = Tables().GetAreaConfigDatas(level.Data->MapID);
    ASSERT_EQ(level.Area.size(), rows.size());
    ASSERT_EQ(level.Area.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(level.Area[i].BuildName, rows[i]->BuildName);
        // The text "0" in the name column stands for an area without a building.
        EXPECT_EQ(level.Area[i].HasBuild, rows[i]->BuildName != "0");
        EXPECT_FLOAT_EQ(level.Area[i].CoinReward, static_cast<float>(rows[i]->CoinReward));
        // The second number of the row's pair becomes y.
        EXPECT_FLOAT_EQ(level.Area[i].CreatTime.y, rows[i]->CreatTime[1]);
    }
}

TEST_F(LevelModelTest, GroupsAreReadByColumnNameAndCountsOfZeroAreSkipped) {
    AreaConfigData row;
    row.BuildName = "House_1";
    row.Num_1 = 3;
    row.Skin_1 = {2001, 2002};
    row.Attribute_1 = {15, 300};
    row.Reward_1 = 4;
    // Types 0 and 2 have skins but counts of 0 and -1. Neither may produce a group, which leaves
    // type 1 as the single entry.
    row.Num_0 = 0;
    row.Skin_0 = {1001};
    row.Num_2 = -1;
    row.Skin_2 = {3001};
    const AreaData one(row);
    ASSERT_EQ(one.Groups.size(), 1u);
    EXPECT_EQ(one.Groups[0].Num, 3);
    EXPECT_EQ(one.Groups[0].EnemyIDs, (std::vector<int>{2001, 2002}));
    // The attribute pair holds damage first and hit points second.
    EXPECT_FLOAT_EQ(one.Groups[0].Damage, 15);
    EXPECT_FLOAT_EQ(one.Groups[0].HP, 300);
    EXPECT_EQ(one.Groups[0].Reward, 4);
    EXPECT_FALSE(one.SpecialGroup);
    EXPECT_TRUE(one.HasBuild);

    row.BuildName = "0";
    row.Num_4 = 2;
    row.Skin_4 = {5001};
    row.Attribute_4 = {50, 900};
    row.SpecialNum = 2;
    const AreaData special(row);
    EXPECT_FALSE(special.HasBuild);
    // With Num_4 at 2, type 4 is listed among the ordinary groups and also fills SpecialGroup.
    ASSERT_EQ(special.Groups.size(), 2u); // type 1, then type 4
    EXPECT_EQ(special.Groups[1].EnemyIDs, (std::vector<int>{5001}));
    ASSERT_TRUE(special.SpecialGroup);
    EXPECT_FLOAT_EQ(special.SpecialGroup->HP, 900);
    EXPECT_EQ(special.SpecialGroup->Num, 2);

    // As the shipped areas have it: specials counted by SpecialNum alone, Num_4 left 0.
    row.Num_4 = 0;
    row.SpecialNum = 3;
    const AreaData shipped(row);
    // Type 4 now drops out of Groups because its count is 0, while SpecialGroup still exists: its
    // number is SpecialNum, and its skins, damage and hit points come from the type 4 columns.
    ASSERT_EQ(shipped.Groups.size(), 1u);
    ASSERT_TRUE(shipped.SpecialGroup);
    EXPECT_EQ(shipped.SpecialGroup->Num, 3);
    EXPECT_EQ(shipped.SpecialGroup->EnemyIDs, (std::vector<int>{5001}));
    EXPECT_FLOAT_EQ(shipped.SpecialGroup->Damage, 50);
}

TEST_F(LevelModelTest, BoxesOpenAfterEnoughBuildingsAndNeverReset) {
    NewPlayer();
    LevelModel& level = *World().Levels[5];
    struct Step {
        int node;
        std::vector<int> states;
    };
    // Box i opens at 3 * (i + 1) buildings, so at 3, 6 and 9; node 5 still shows the first box
    // alone. A state of -1 is not reached, 0 is open and waiting, 1 is taken.
    const Step steps[] = {{2, {-1, -1, -1}}, {3, {0, -1, -1}}, {5, {0, -1, -1}}, {6, {0, 0, -1}}, {9, {0, 0, 0}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.node);
        level.SetNode(s.node);
        EXPECT_EQ(level.Info->PartState, s.states);
    }
    level.SetPartState(0, 1);
    // Moving on must not turn a taken box back to 0. HasReward stays true because boxes 1 and 2
    // are still waiting.
    level.SetNode(11);
    EXPECT_EQ(level.GetPartState(0), 1);
    EXPECT_TRUE(level.HasReward());
    level.SetPartState(1, 1);
    level.SetPartState(2, 1);
    EXPECT_FALSE(level.HasReward());

    World().Levels[0]->SetNode(9); // the first level (ID 1) never shows a box reward
    EXPECT_EQ(World().Levels[0]->GetPartState(0), 0);
    EXPECT_FALSE(World().Levels[0]->HasReward());

    // Box indexes start at 0 and the table's columns at 1, so box 1 pays Reward2. Indexes outside
    // 0 to 2 give an empty list.
    EXPECT_EQ(level.GetBoxReward(1), level.Data->Reward2.ToVector());
    EXPECT_TRUE(level.GetBoxReward(3).empty());
    EXPECT_TRUE(level.GetBoxReward(-1).empty());
}

TEST_F(LevelModelTest, ABoxTheSaveLacksIsNotReachedUntilWritten) {
    // The first level is saved with no box entries, the second with just its first box, already
    // taken.
    NewPlayer(Saved(R"({"WorldInfos":[{"LevelInfos":[{"PartState":[]},{"PartState":[1]}]}]})"));
    LevelModel& first = *World().Levels[0];
    EXPECT_EQ(first.GetPartState(2), -1);
    EXPECT_FALSE(World().Levels[1]->HasReward());
    World().Levels[1]->SetNode(6);
    // Six buildings reach boxes 0 and 1. The taken box keeps its 1, an entry of 0 is appended for
    // the second, and the third gets no entry because it is not reached.
    EXPECT_EQ(World().Levels[1]->Info->PartState, (std::vector<int>{1, 0}));
    EXPECT_TRUE(World().Levels[1]->HasReward());
}

TEST_F(LevelModelTest, TheDungeonCountsDailyUsesAndItsLevel) {
    // The dungeon works on this record by reference, so it is declared first and outlives the
    // model.
    DungeonInfo info;
    info.FreeUseTime = 2;
    info.ADUseTime = 1;
    // The day flag has to be set before Init, which clears the counts left in the record when the
    // day is new.
    NewDay();
    DungeonModel dungeon;
    dungeon.Init(info, 0);
    EXPECT_EQ(info.FreeUseTime, 0);
    dungeon.UseOnce(false);
    dungeon.UseOnce(true);
    dungeon.UseOnce(true);
    EXPECT_EQ(info.FreeUseTime, 1);
    EXPECT_EQ(info.ADUseTime, 2);
    // A day that changes while the game runs arrives as this event and clears the counts without
    // another Init.
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(info.ADUseTime, 0);
    // The steps share one record. Level 0 gives 1, and repeating it adds nothing; level 2 moves
    // the record from 1 to 3; selecting 5 then leaves it at 3.
    for (const auto& [select, expected] : {std::pair{0, 1}, {0, 1}, {2, 3}, {5, 3}}) {
        dungeon.SelectLevel = select;
        dungeon.AddLevel();
        EXPECT_EQ(info.Level, expected);
    }
}

} // namespace
