// The magic cubes with their buffs: activation, ranks, bonuses, red points, merging and the
// restoration after time away.
#include "progression/CubeBuff.h"
#include "progression/ProgressionWorld.h"
#include "progression/RedPointNames.h"

#include "core/Const.h"

#include <any>

namespace {

// Drives the magic cubes through the shared buff manager and checks that the cube model, the saved
// times, the attributes and the red points agree. A cube's bonus counts while its buff runs, so
// the tests activate a cube, let time pass and then read both sides. Time passes in two ways: Step
// moves the clock and updates the buffs, while Away raises the event for a return from the
// background. A player has to be loaded first, since the helpers act on the current world.
class CubeBuffTest : public ProgressionWorld {
protected:
    // What the magic-cube panel does: a level, then the cube's buff.
    static void Activate(int index) {
        DataContral::CurrentWorld().MagicCube->Items[index]->AddLV();
        BuffMgr::Inst().AddBuff(std::make_shared<CubeBuff>(MagicCubeModel::BuffName(index), Const::MagicCubeBuffTime, index));
    }
    // BuffUpdate takes no argument, so the clock has to move first for the update to see the step.
    static void Step(float seconds) {
        gc::Time::Advance(seconds);
        BuffMgr::Inst().BuffUpdate();
    }
    static void Away(float seconds) { EvtDispatcher::Trigger(Events::OnOfflineBack, EvtParam{std::any(seconds)}); }
    static int RedPoint(int index) {
        return RedPointTree::Inst().GetRedPointCnt(std::string(RedPointNames::MagicCube) + "|" + std::to_string(index));
    }
};

TEST_F(CubeBuffTest, ActivationLevelsTheCubeAndCountsItsBonusWhileItRuns) {
    NewPlayer();
    MagicCubeModel& cubes = *World().MagicCube;
    MagicCubeItemModel& cube = cubes.Cube1; // ranks end at levels 3, 8, 15, ...
    // One below the first cap of 3, so the single level from Activate also brings the rank change.
    cube.Info->Lv = 2;
    EXPECT_FLOAT_EQ(cubes.GetAttribute(AttributeType::GearAttack_Scale), 0); // idle, whatever its level
    Record(Events::OnAttributeRefresh);
    Activate(0);
    EXPECT_EQ(cube.LV(), 3);
    EXPECT_EQ(cube.Rank(), 1); // the cap of rank 0 moves it on at once
    EXPECT_FLOAT_EQ(cube.Value(), cube.ValueList[1]);
    // Progress is counted from the cap just passed: 3 - 3 = 0 done out of 8 - 3 = 5.
    EXPECT_EQ(cube.ScaleStr(), "0/5");
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::GearAttack_Scale), cube.ValueList[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttributeRefresh 201"}));
    EXPECT_EQ(RedPoint(0), 0);
    // The parent node sums its cubes: the running one gives 0, the two idle ones 1 each.
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::MagicCube), 2);

    Step(100);
    EXPECT_FLOAT_EQ(cubes.GetTime(0), 500);
    // 700 seconds have now passed against a boost of 600, so the end is overshot by 100.
    Step(600);
    EXPECT_FALSE(BuffMgr::Inst().HasBuff("CubeBuff1"));
    EXPECT_FLOAT_EQ(cubes.GetTime(0), 0); // floored
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::GearAttack_Scale), 0);
    EXPECT_EQ(RedPoint(0), 1);
}

TEST_F(CubeBuffTest, TheCarHitPointCubeRaisesTheHitPoints) {
    NewPlayer();
    Activate(1);
    const float bonus = World().MagicCube->Cube2.Value();
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), Evolve().Car.Value() * (1 + bonus));
    BuffMgr::Inst().StopAllBuff(); // stopped buffs no longer count
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), Evolve().Car.Value());
    EXPECT_EQ(RedPoint(1), 1);
}

TEST_F(CubeBuffTest, ASecondActivationAddsItsTimeToTheRunningBoost) {
    NewPlayer();
    Activate(2);
    Step(500);
    Activate(2);
    ASSERT_EQ(BuffMgr::Inst().allbuffs.size(), 1u);
    // startTime holds the time left: 600 - 500 = 100 from the first boost plus 600 from the
    // second.
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("CubeBuff3")->startTime, 700);
    EXPECT_EQ(World().MagicCube->Cube3.LV(), 2);
}

TEST_F(CubeBuffTest, BoostsRunOnWhileTheGameIsAway) {
    struct Case {
        float away;
        float left;
        bool running;
    };
    // 200 seconds are saved, so the cases fall before, after and exactly on the end; at exactly 0
    // left no buff is restored.
    for (const Case& c : {Case{150, 50, true}, Case{250, 0, false}, Case{200, 0, false}}) {
        SCOPED_TRACE(c.away);
        // The manager outlives a pass of the loop, so a buff restored by the previous case would
        // spoil the size check.
        BuffMgr::Inst().allbuffs.clear();
        auto info = std::make_shared<PlayerInfo>();
        info->WorldInfos[0].MagicCubeInfo.CubeTime = {200, 0, 0};
        NewPlayer(info);
        EXPECT_EQ(RedPoint(0), 0); // saved as running
        Away(c.away);
        EXPECT_FLOAT_EQ(World().MagicCube->GetTime(0), c.left);
        EXPECT_EQ(BuffMgr::Inst().HasBuff("CubeBuff1"), c.running);
        EXPECT_EQ(BuffMgr::Inst().allbuffs.size(), c.running ? 1u : 0u);
        if (c.running) {
            EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("CubeBuff1")->startTime, c.left);
        }
    }
    // A boost that runs while the game is in the background is shortened instead.
    Activate(0);
    Step(1);
    Away(100);
    // 600 - 1 - 100 = 499; the saved time below has to match the running buff.
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("CubeBuff1")->startTime, 499);
    EXPECT_FLOAT_EQ(World().MagicCube->GetTime(0), 499);
}

TEST_F(CubeBuffTest, ASavedShortCubeTimeListAndANewDay) {
    auto info = std::make_shared<PlayerInfo>();
    info->WorldInfos[0].MagicCubeInfo.CubeTime = {};
    info->WorldInfos[0].MagicCubeInfo.CanAllActive = false;
    NewDay();
    NewPlayer(info);
    EXPECT_TRUE(World().MagicCube->CanAllActive());
    World().MagicCube->ActiveAll();
    EXPECT_FALSE(World().MagicCube->CanAllActive());
    // Index 2 lies beyond the empty saved list and still reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(World().MagicCube->GetTime(2), 0);
    Activate(2);
    Step(1);
    EXPECT_FLOAT_EQ(World().MagicCube->GetTime(2), 599);
    EXPECT_EQ(World().Info->MagicCubeInfo.CubeTime.size(), 3u);
}

TEST_F(CubeBuffTest, ACubeInItsLastRankStopsAtItsLastCap) {
    NewPlayer();
    MagicCubeItemModel& cube = World().MagicCube->Cube1;
    cube.Info->Rank = static_cast<int>(cube.MaxList.size()) - 1;
    // One level short of the last cap: the first AddLV reaches it and the second must change
    // neither level nor rank.
    cube.Info->Lv = cube.MaxList.back() - 1;
    EXPECT_FALSE(cube.NeedAdvanced());
    cube.AddLV();
    cube.AddLV();
    EXPECT_EQ(cube.LV(), cube.MaxList.back());
    EXPECT_EQ(cube.Rank(), static_cast<int>(cube.MaxList.size()) - 1);
    EXPECT_TRUE(cube.IsMax());
    EXPECT_FLOAT_EQ(cube.Progress(), 1);
}

} // namespace
