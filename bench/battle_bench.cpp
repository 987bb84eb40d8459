// A fight of the first level headless: the board filled with gears, 60 zombies piled in front of
// the car, the weapons firing and the game clock running. Measured: one frame of one physics step
// (with the heap allocations it makes), and one minute of fight; each against its floor in the
// same run (all timed as this thread's processor time, the "Time" column): the same fight recorded after each physics step and replayed on bare Box2D, whose
// world holds at every step the bodies the game's did (projectiles made and removed as the game
// made and removed them, pooled ones disabled as the game disabled them) in the same places and
// states. Only the bare steps are timed in the floor.
#include "AllocationCounter.h"
#include "BattleScene.h"
#include "StepRecording.h"
#include "ThreadClock.h"
#include "battle/BaseEnemy.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/Time.h"
#include "progression/PlayerModel.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cstdint>

namespace {

constexpr int kZombies = 60;
// Frames measured one by one: 40 s of fight, the same span for the game and its floor.
constexpr int kFrames = 2000;
constexpr int kFramesPerMinute = 3600;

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

// The battle scene in the fight phase with a full board and kZombies zombies on the street;
// null when it cannot be built.
GameControl* Fight() {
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
    FillBoard(*board);
    game->ExitAssemble();
    for (int i = 0; i < 200 && !game->IsPlay; ++i) engine.Frame(1 / 60.f);
    EnemyHouse* house = game->CurrentHouse.Get();
    if (!house) return nullptr;
    while (static_cast<int>(house->EnemyList.size()) < kZombies && house->CreatEnemy()) {
    }
    // Spread over the street in front of the car, then let them walk up and pile.
    for (std::size_t i = 0; i < house->EnemyList.size(); ++i)
        house->EnemyList[i]->node()->SetPosition(
            {game->car->node()->Position().x + 3 + 0.5f * static_cast<float>(i % 20),
             -0.26f + 1.8f * static_cast<float>(i / 20), 0});
    for (int i = 0; i < 600; ++i) engine.Frame(1 / 60.f);
    return house->EnemyList.size() == kZombies ? game : nullptr;
}

// The collision layer of one of the game's fixtures.
int LayerOf(b2Fixture& f) {
    const auto* collider = reinterpret_cast<const gc::Collider2D*>(f.GetUserData().pointer);
    return collider ? collider->node()->Layer() : 0;
}

// Runs frames of dt seconds of the game, recording its bodies after each of its physics steps.
void RecordFrames(StepRecording& recording, int frames, float dt) {
    auto& engine = gc::Engine::Inst();
    gc::PhysicsWorld2D* world = gc::Physics2D::WorldOf(&engine.Scenes().ActiveScene(), false);
    // Stage hooks run in the order they were added: the physics' own step came first.
    const int hook = engine.AddStageHook(gc::Engine::Stage::Physics,
                                         [&] { recording.Record(world->World(), LayerOf); });
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
    engine.RemoveStageHook(hook);
}

void BM_FightFrameWith60Zombies(benchmark::State& state) {
    GameControl* game = Fight();
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    // One physics step a frame: a frame of one fixed step.
    const std::uint64_t allocations = AllocationCounter::Count();
    for (auto _ : state) {
        const double start = ThreadSeconds();
        engine.Frame(gc::Time::fixedDeltaTime);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["zombies"] = static_cast<double>(game->CurrentHouse->EnemyList.size());
    state.counters["allocationsPerFrame"] =
        static_cast<double>(AllocationCounter::Count() - allocations) / static_cast<double>(state.iterations());
    engine.Shutdown();
}
BENCHMARK(BM_FightFrameWith60Zombies)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

// The floor of the frame: the same fight recorded step by step (untimed) and its steps replayed
// on bare Box2D, each with the bodies the game had at that step.
void BM_FightFrameBareBox2DStep(benchmark::State& state) {
    if (!Fight()) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    StepRecording recording(gc::Physics2D::LayersCollide);
    RecordFrames(recording, kFrames, gc::Time::fixedDeltaTime);
    std::size_t step = 0;
    for (auto _ : state) state.SetIterationTime(recording.ReplayStep(step++ % recording.Steps(), gc::Time::fixedDeltaTime));
    state.counters["bodies"] = static_cast<double>(recording.MaxBodies());
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_FightFrameBareBox2DStep)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

void BM_MinuteOfFight(benchmark::State& state) {
    GameControl* game = Fight();
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    double seconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        for (int frame = 0; frame < kFramesPerMinute; ++frame) engine.Frame(1 / 60.f);
        const double minute = ThreadSeconds() - start;
        state.SetIterationTime(minute);
        seconds += minute;
    }
    state.counters["realTimeMultiple"] = 60.0 * static_cast<double>(state.iterations()) / seconds;
    engine.Shutdown();
}
BENCHMARK(BM_MinuteOfFight)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The floor of the minute: each minute of the same fight recorded (untimed), then all its steps
// replayed on bare Box2D with the bodies the game had at each of them.
void BM_MinuteOfBareBox2DSteps(benchmark::State& state) {
    if (!Fight()) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    StepRecording recording(gc::Physics2D::LayersCollide);
    for (auto _ : state) {
        recording.ClearSteps();
        RecordFrames(recording, kFramesPerMinute, 1 / 60.f);
        double seconds = 0;
        for (std::size_t step = 0; step < recording.Steps(); ++step)
            seconds += recording.ReplayStep(step, gc::Time::fixedDeltaTime);
        state.SetIterationTime(seconds);
    }
    state.counters["steps"] = static_cast<double>(recording.Steps());
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_MinuteOfBareBox2DSteps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
