// A fight of the first level headless: the board filled with gears, 60 zombies piled in front of
// the car and the game clock running. Measured: one frame of one physics step, and one minute of
// fight; each against the bare Box2D steps of the same bodies (copied, shapes, masses, velocities
// and collision layers alike, from the game's world at the start) in the same run.
#include "BattleScene.h"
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
#include "progression/PlayerModel.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <memory>

namespace {

constexpr int kZombies = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerMinute = 3000;

void BM_FightFrameWith60Zombies(benchmark::State& state) {
    GameControl* game = FightScene(kZombies);
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    // One physics step a frame: a frame of 0.02 s.
    for (auto _ : state) engine.Frame(kStep);
    state.counters["zombies"] = static_cast<double>(game->CurrentHouse->EnemyList.size());
    engine.Shutdown();
}
BENCHMARK(BM_FightFrameWith60Zombies)->Unit(benchmark::kMicrosecond);

void BM_FightFrameBareBox2DStep(benchmark::State& state) {
    if (!FightScene(kZombies)) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    std::unique_ptr<b2World> world = BareCopyOfPhysics();
    for (auto _ : state) world->Step(kStep, 8, 3);
    state.counters["bodies"] = world->GetBodyCount();
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_FightFrameBareBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_MinuteOfFight(benchmark::State& state) {
    GameControl* game = FightScene(kZombies);
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    for (auto _ : state)
        for (int frame = 0; frame < 3600; ++frame) engine.Frame(1 / 60.f);
    state.counters["realTimeMultiple"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine.Shutdown();
}
BENCHMARK(BM_MinuteOfFight)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MinuteOfBareBox2DSteps(benchmark::State& state) {
    if (!FightScene(kZombies)) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    std::unique_ptr<b2World> world = BareCopyOfPhysics();
    for (auto _ : state)
        for (int step = 0; step < kStepsPerMinute; ++step) world->Step(kStep, 8, 3);
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_MinuteOfBareBox2DSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
