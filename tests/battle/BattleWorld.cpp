/*
 * Builds the battle fixture and steps it through its phases. SetUp loads the tables, clears the
 * tutorial flags and only then creates the UI root and the services. A test may swap the areas
 * next, then calls StartLevel and StartFight in that order, each running frames until the game
 * reports the phase.
 */
#include "BattleWorld.h"

#include "core/GameSupport.h"
#include "progression/PlayerModel.h"
#include "services/SDKManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"

void BattleWorld::SetUp() {
    SaveWorld::SetUp();
    ASSERT_TRUE(DataContral::LoadData([] {})) << DataContral::LoadError();
    ClearTutorialFlags();
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    gc::Node::Create("SDKManager")->Add<SDKManager>()->Init();
    gc::Node::Create("GameSupport")->Add<GameSupport>();
}

void BattleWorld::TearDown() {
    SaveWorld::TearDown();
    DataContral::Player.reset();
}

void BattleWorld::UseAreas(std::vector<AreaData> areas) { DataContral::CurrentLevelModel().Area = std::move(areas); }

AreaData BattleWorld::Area(float hp, int walkers, float walkerHp, float coin) {
    AreaConfigData row;
    row.BuildName = hp > 0 ? "House_1" : "0";
    row.HP = hp;
    row.Coin = static_cast<int>(coin);
    row.CreatTime = {3, 1, 0.5f};
    row.Num_0 = walkers;
    row.Skin_0 = {1001};
    row.Attribute_0 = {10, walkerHp};
    return AreaData(row);
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame. An assembly screen is counted when it goes from closed to open, however long it
// stays; assemblyOpen_ outlives the call, so one still open is not counted again.
bool BattleWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frames(1);
        const bool open = UIRoot::Inst && UIRoot::Inst->Get<AssemblePanel>();
        if (open && !assemblyOpen_) ++assemblies;
        assemblyOpen_ = open;
    }
    return condition();
}

void BattleWorld::StartLevel() {
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("MainScene"));
    scenes.ApplyPendingLoad();
    ASSERT_TRUE(GameControl::Inst);
    ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
}

void BattleWorld::StartFight() {
    Game().ExitAssemble();
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlay; }, 200));
}

int BattleWorld::FightCoins() const { return FightPanel::Current() ? FightPanel::Current()->Coin : -1; }
