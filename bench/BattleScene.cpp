#include "BattleScene.h"

#include "StepRecording.h"
#include "TempDir.h"
#include "ThreadClock.h"

#include "app/BattleKeys.h"
#include "app/ComponentTypes.h"
#include "battle/BaseEnemy.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "core/save/PlayerInfo.h"
#include "core/GameSupport.h"
#include "platform/AutomationKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Collider2D.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/Random.h"
#include "platform/RenderSystem.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad) {
    gc::Log::SetEchoToStderr(false);
    auto& engine = gc::Engine::Inst();
    engine.Shutdown();
    gc::Tweens::Reset();
    gc::Physics2D::Reset();
    gc::Time::Reset();
    // Every scene draws the same numbers, whatever ran before it in the process: a fight of thousands
    // of steps turns out differently from another seed, and so would its floor.
    gc::Random::Seed(1);
    gc::RenderSystem::Install();
    gc::RenderSystem::UseBackend(nullptr);
    RegisterComponentTypes();
    static const TempDir saves("gearcar-bench");
    gc::Paths::SetUserDataDir(saves.Path());
    if (!DataContral::Player && !DataContral::LoadData([] {})) return false;
    // A player past the guided sequences: no tutorial overlay or board masks in what is measured.
    for (bool PlayerInfo::*flag : {&PlayerInfo::ShowNewTutorial, &PlayerInfo::ShowWeaponTutorial,
                                   &PlayerInfo::ShowCarTutorial, &PlayerInfo::ShowFlyTutorial})
        DataContral::playerData.get()->*flag = false;
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    if (withClock) gc::Node::Create("GameSupport")->Add<GameSupport>();
    if (beforeLoad) beforeLoad();
    engine.Scenes().LoadScene("MainScene");
    engine.Scenes().ApplyPendingLoad();
    return true;
}

void FillBoard(GearControl& board, std::span<const int> kinds) {
    board.CleanReadySeat();
    std::size_t k = 0;
    for (const auto& seat : board.AllSeatList)
        if (seat->IsEmpty())
            if (BaseGear* g = board.CreatGear(kinds[k++ % kinds.size()])) g->EnterSeat(seat.Get(), true);
}

namespace {

// The first area is a building with more zombies than the cap that neither die nor hurt.
AreaData Area() {
    AreaConfigData row;
    row.BuildName = "House_1";
    row.HP = 1e9f;
    row.CreatTime = {3, 1, 0.5f};
    row.Num_0 = 200;
    row.Skin_0 = {1001, 1002, 1003};
    row.Attribute_0 = {0, 1e9f};
    return AreaData(row);
}

} // namespace

GameControl* FightScene(int zombies, std::span<const int> boardKinds) {
    if (!OpenBattleScene(true, [] { DataContral::CurrentLevelModel().Area = {Area()}; })) return nullptr;
    auto& engine = gc::Engine::Inst();
    GameControl* game = nullptr;
    for (int i = 0; i < 300; ++i) {
        engine.Frame(1 / 60.f);
        game = GameControl::Inst.Get();
        if (game && game->State == BattleState::Assembly) break;
    }
    GearControl* board = GearControl::Inst.Get();
    if (!game || !board || game->State != BattleState::Assembly) return nullptr;
    FillBoard(*board, boardKinds);
    game->ExitAssemble();
    for (int i = 0; i < 200 && !game->IsPlay; ++i) engine.Frame(1 / 60.f);
    EnemyHouse* house = game->CurrentHouse.Get();
    if (!house) return nullptr;
    while (static_cast<int>(house->EnemyList.size()) < zombies && house->CreatEnemy()) {
    }
    // Spread over the street in front of the car, then let them walk up and pile.
    for (std::size_t i = 0; i < house->EnemyList.size(); ++i)
        house->EnemyList[i]->node()->SetPosition(
            {game->car->node()->Position().x + 3 + 0.5f * static_cast<float>(i % 20),
             -0.26f + 1.8f * static_cast<float>(i / 20), 0});
    for (int i = 0; i < 600; ++i) engine.Frame(1 / 60.f);
    return static_cast<int>(house->EnemyList.size()) == zombies ? game : nullptr;
}

void HookStepRecording(StepRecording* recording) {
    if (!recording) return gc::Physics2D::SetStepObserver(nullptr);
    const auto layerOf = [](b2Fixture& f) {
        const auto* collider = reinterpret_cast<const gc::Collider2D*>(f.GetUserData().pointer);
        return collider ? collider->node()->Layer() : 0;
    };
    // Recorded just before the step, so the bare world steps what the game's step steps: the
    // bodies made since the last step (pooled shots taken this frame) and the speeds game code
    // gave since, not the bodies as the last step left them.
    gc::Physics2D::SetStepObserver([recording, layerOf](gc::PhysicsWorld2D& world) {
        auto& engine = gc::Engine::Inst();
        if (&world == gc::Physics2D::WorldOf(&engine.Scenes().ActiveScene(), false))
            recording->Record(world.World(), layerOf);
    });
}

double RecordFightSteps(StepRecording& recording, int frames, float dt, const std::function<void()>& beforeFrame) {
    auto& engine = gc::Engine::Inst();
    HookStepRecording(&recording);
    const double recorded = recording.RecordSeconds();
    const double start = ThreadSeconds();
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame();
        engine.Frame(dt);
    }
    const double seconds = ThreadSeconds() - start - (recording.RecordSeconds() - recorded);
    HookStepRecording(nullptr);
    return seconds;
}

void ReportSceneCounts(benchmark::State& state) {
    static const bool registered = (RegisterBattleKeys(), true);
    (void)registered;
    const GameControl* game = GameControl::Inst.Get();
    const EnemyHouse* house = game ? game->CurrentHouse.Get() : nullptr;
    state.counters["zombies"] = house ? static_cast<double>(house->EnemyList.size()) : 0;
    const auto projectiles = gc::AutomationKeys::Get("battle.projectiles");
    if (!projectiles) return;
    for (const auto& [kind, count] : projectiles->items())
        if (kind == "drones" || kind == "bullets" || count.get<int>() > 0)
            state.counters[kind] = count.get<double>();
}
