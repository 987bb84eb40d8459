/*
 * Follows a level through its states: start, assembly, fight, revival and end. The tests set their
 * areas, start the level and the fight, then force the turning points by damaging the house or the
 * car by its full HP. State and result change within that call, while assemblies, coins and panels
 * need frames to run. Game time stops during the revival offer, so its countdown runs on real
 * time.
 */
#include "BattleWorld.h"

#include "battle/CameraControl.h"
#include "core/Const.h"
#include "core/EventLog.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/CompletePanel.h"
#include "ui/panels/DeathPanel.h"

#include <fstream>
#include <nlohmann/json.hpp>

class GameControlTest : public BattleWorld {};

TEST_F(GameControlTest, TheAssemblyOpensASecondAfterTheStartAndTheFightButtonStartsTheFight) {
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("MainScene"));
    // LoadScene only requests the scene; applying the load by hand starts it here, so the frames
    // counted below begin with the level.
    scenes.ApplyPendingLoad();
    Frames(30);
    EXPECT_EQ(Game().State, BattleState::Starting);
    EXPECT_EQ(CameraControl::Inst->m_CameraType, FreeCameraType::Fight);
    // The transition starts at 1 s: cover, then the workshop at 1.75 s, the panel at 2.75 s.
    const double start = gc::Time::time();
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
    // The clock was read after 30 frames, half a second into the level, so 2.25 s remain until the
    // panel at 2.75 s.
    EXPECT_NEAR(gc::Time::time() - start, 2.75 - 0.5, 0.1);
    EXPECT_EQ(CameraControl::Inst->m_CameraType, FreeCameraType::WorkShop);
    EXPECT_FALSE(TheCar().IsMove);
    EXPECT_FALSE(Game().IsPlay);

    StartFight();
    EXPECT_EQ(Game().State, BattleState::Fighting);
    EXPECT_EQ(CameraControl::Inst->m_CameraType, FreeCameraType::Fight);
    EXPECT_TRUE(TheCar().IsMove);
    // Level 1 opens in an open area: its first two zombies come at once.
    EXPECT_EQ(House().EnemyList.size(), 2u);
}

TEST_F(GameControlTest, ALevelOfOneAreaIsWonWhenItsBuildingFallsWithoutASecondAssembly) {
    UseAreas({Area(500, 3)});
    StartLevel();
    StartFight();
    House().Damage(House().FullHP());
    EXPECT_EQ(Game().State, BattleState::Ending);
    ASSERT_TRUE(Game().Result);
    EXPECT_TRUE(*Game().Result);
    EXPECT_TRUE(House().EnemyList.empty());
    // Read before the end sequence runs, because winning moves the highest level reached on by
    // one.
    const int reached = DataContral::CurrentWorld().MaxLevelIndex();
    RunUntil([] { return false; }, 200);
    // Only the assembly at the start of the level took place; the win did not open another.
    EXPECT_EQ(assemblies, 1);
    EXPECT_FALSE(Game().car);
    EXPECT_EQ(DataContral::CurrentWorld().MaxLevelIndex(), reached + 1);
}

TEST_F(GameControlTest, EachFallenBuildingPaysItsCoinsAtTheNextAssemblyAndTheLastFallWins) {
    UseAreas({Area(500, 3, 60, 40), Area(500, 3, 60, 25), Area(500, 3)});
    StartLevel();
    const int first = FightCoins();
    StartFight();
    House().Damage(House().FullHP());
    EXPECT_EQ(Game().HouseIndex, 1);
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
    // The reward is the fallen building's own, the fourth value of its area, not that of the area
    // coming next.
    EXPECT_EQ(Game().HouseReward, 40);
    Frames(90); // the coins burst and fly to the counter
    EXPECT_EQ(FightCoins(), first + 40);
    StartFight();
    House().Damage(House().FullHP());
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
    Frames(90);
    EXPECT_EQ(FightCoins(), first + 40 + 25);
    // One assembly before each of the three areas.
    EXPECT_EQ(assemblies, 3);
    // The last area's fall wins the level.
    StartFight();
    House().Damage(House().FullHP());
    ASSERT_TRUE(Game().Result);
    EXPECT_TRUE(*Game().Result);
    // The index counts the fallen areas, so after the last one it stands one past the final area's
    // index.
    EXPECT_EQ(Game().HouseIndex, 3);
}

TEST_F(GameControlTest, TheCarIsRevivedOnceAndTheSecondDeathLosesTheLevel) {
    StartLevel();
    StartFight();
    TheCar().Damage(TheCar().FullHP());
    EXPECT_EQ(Game().State, BattleState::Revival);
    // The game stands still while the offer is open, which is why the countdown cannot depend on
    // game time.
    EXPECT_EQ(gc::Time::timeScale(), 0);
    // The revival offer counts down on real time; its video ("ready") revives the car.
    Frames(300);
    DeathPanel* offer = UIRoot::Inst->Get<DeathPanel>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Shown(), 5);
    EXPECT_TRUE(TheCar().IsDeath);
    offer->FreePowerBtnCB();
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Fighting; }, 60));
    EXPECT_EQ(gc::Time::timeScale(), 1);
    EXPECT_FALSE(TheCar().IsDeath);
    EXPECT_EQ(TheCar().HP, TheCar().FullHP());

    TheCar().Damage(TheCar().FullHP());
    // The revival has been used, so the second death goes straight to the end without another
    // offer.
    EXPECT_EQ(Game().State, BattleState::Ending);
    ASSERT_TRUE(Game().Result);
    EXPECT_FALSE(*Game().Result);
}

TEST_F(GameControlTest, ADeclinedRevivalLosesTheLevelAndTheCarTakesNoHitsWhileTheBoardIsEdited) {
    // With this setting no video can be had, so the offer can only run out.
    gc::Settings::Set("ads.mode", "never");
    StartLevel();
    TheCar().Damage(100);
    // The fight has not begun, so the hit of 100 takes nothing.
    EXPECT_EQ(TheCar().HP, TheCar().FullHP());
    StartFight();
    TheCar().Damage(TheCar().FullHP());
    ASSERT_TRUE(RunUntil([this] { return Game().Result.has_value(); }, 700));
    EXPECT_FALSE(*Game().Result);
    // The offer stopped the time; declining it must set it running again, or the end sequence
    // would stand still.
    EXPECT_EQ(gc::Time::timeScale(), 1);
}

TEST_F(GameControlTest, ACarThatDiesAsItsAreaFallsEndsTheLevelWithoutAnAssembly) {
    gc::Settings::Set("ads.mode", "never");
    UseAreas({Area(500, 3), Area(500, 3)});
    StartLevel();
    StartFight();
    House().Damage(House().FullHP());
    // The car dies while the next assembly is still on its way. The death must win over it: the
    // level is lost although its area has fallen.
    TheCar().Damage(TheCar().FullHP());
    ASSERT_TRUE(RunUntil([this] { return Game().Result.has_value(); }, 700));
    EXPECT_FALSE(*Game().Result);
    Frames(300); // past the end's slide, when the car is gone and the result shows
    EXPECT_EQ(Game().State, BattleState::Ending);
    EXPECT_FALSE(UIRoot::Inst->Get<AssemblePanel>());
    EXPECT_TRUE(UIRoot::Inst->Get<CompletePanel>());
}

TEST_F(GameControlTest, TheCarNeverRollsBackNorPassesTheStopBeforeTheBuilding) {
    UseAreas({Area(500, 3)});
    StartLevel();
    StartFight();
    // The stop lies a fixed distance to the left of the building.
    const float stop = House().node()->Position().x - Const::AttackHouseDistance;
    ASSERT_TRUE(RunUntil([this] { return House().IsInAttRange; }, 600));
    Frames(30);
    EXPECT_FLOAT_EQ(TheCar().node()->Position().x, stop);
    EXPECT_FALSE(TheCar().IsMove);
    TheCar().node()->SetPosition({stop - 1, Const::PlaneH, 0});
    Frames(1);
    // Once the stop has been reached, a car set one unit short of it or two units past it is back
    // on it after one frame.
    EXPECT_FLOAT_EQ(TheCar().node()->Position().x, stop);
    TheCar().node()->SetPosition({stop + 2, Const::PlaneH, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(TheCar().node()->Position().x, stop);
}

TEST_F(GameControlTest, TheNearestEnemyIsTheOneFurthestLeftAndTheFirstSpawnedOnATie) {
    UseAreas({Area(500, 5)});
    StartLevel();
    StartFight();
    BaseEnemy* a = House().CreatEnemy();
    BaseEnemy* b = House().CreatEnemy();
    BaseEnemy* c = House().CreatEnemy();
    // Left of the zombies the building spawns (at most 8 ahead of the car).
    const float x = TheCar().Pos().x + 4;
    a->node()->SetPosition({x + 1, 0, 0});
    b->node()->SetPosition({x, 0, 0});
    c->node()->SetPosition({x, 0, 0});
    // The search is run by hand, because in a frame the zombies would walk and break the tie
    // between b and c.
    Game().ChackNearbyEnemy();
    EXPECT_EQ(Game().NearbyEnemy(), b);
    EXPECT_FLOAT_EQ(Game().GetTargetPos({}).x, x);
    // The nearest zombie, 4 ahead of the car, is the aim here, not the distance of 5.5 passed in.
    EXPECT_FLOAT_EQ(Game().GetTargetPlanePos(0, 5.5f).x, TheCar().Pos().x + 4);
    b->node()->SetPosition({x + 5, 0, 0});
    Game().ChackNearbyEnemy();
    // With b moved away, c still stands at the same x, so the aim stays where it was.
    EXPECT_FLOAT_EQ(Game().GetTargetPlanePos(0, 5.5f).x, TheCar().Pos().x + 4);
    b->Damage(b->FullHP() * 10);
    Frames(1);
    EXPECT_EQ(Game().NearbyEnemy(), c);
}

TEST_F(GameControlTest, AccelerateTimeLeftSpeedsTheLevelUpFromItsStartAndAfterARevival) {
    // Set before the level starts, since the speed is chosen at its start.
    DataContral::CurrentWorld().SetAccelerateTime(100);
    StartLevel();
    EXPECT_FLOAT_EQ(gc::Time::timeScale(), Const::AccelerateScale);
    EXPECT_FLOAT_EQ(DataContral::TimeScale, Const::AccelerateScale);
    StartFight();
    TheCar().Damage(TheCar().FullHP());
    EXPECT_EQ(gc::Time::timeScale(), 0);
    DeathPanel* offer = UIRoot::Inst->Get<DeathPanel>();
    ASSERT_TRUE(offer);
    offer->FreePowerBtnCB(); // the revival video
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Fighting; }, 60));
    // The revival must bring back the faster scale and not plain 1; the time scale itself was 0
    // during the offer.
    EXPECT_FLOAT_EQ(gc::Time::timeScale(), Const::AccelerateScale);
}

TEST_F(GameControlTest, APlayedLevelLeavesItsStartAndItsEndWithTheirParametersInTheEventLog) {
    UseAreas({Area(500, 3)});
    StartLevel();
    StartFight();
    House().Damage(House().FullHP());
    std::ifstream file(gc::Paths::UserDataDir() + "/" + EventLog::kFileName);
    std::vector<nlohmann::json> events;
    // The log holds one JSON object per line, in the order the events were written.
    for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "levelstart");
    EXPECT_EQ(events[0]["params"], nlohmann::json({{"number", "1"}}));
    EXPECT_EQ(events[1]["event"], "levelend");
    EXPECT_EQ(events[1]["params"]["number"], "1");
    EXPECT_EQ(events[1]["params"]["result"], "True");
    // The index has already counted the fallen building, so for this single area it is 1 and the
    // event carries "2".
    EXPECT_EQ(events[1]["params"]["nodeIndex"], std::to_string(Game().HouseIndex + 1));
    // Both events carry the same run value, which ties the end of a level to its start.
    EXPECT_EQ(events[0]["run"], events[1]["run"]);
    EXPECT_LE(events[0]["time"].get<double>(), events[1]["time"].get<double>());
    EXPECT_TRUE(events[1]["gameTime"].is_number()) << events[1];
}
