// A fight of the first level headless: the board filled with gears, 60 zombies piled in front of
// the car, the weapons firing and the game clock running. Measured: one frame of one physics step
// (with the heap allocations it makes), and one minute of fight; each against its floor in the
// same run, all timed as this thread's processor time (the "Time" column). The floor is the same
// fight recorded after each physics step (StepRecording) and replayed on bare Box2D, whose world
// holds at every step the bodies the game's did (projectiles made and removed as the game made
// and removed them, pooled ones disabled as the game disabled them) in the same places and
// states; only the bare steps are timed.
#include "AllocationCounter.h"
#include "BattleScene.h"
#include "SteadyAllocations.h"
#include "StepRecording.h"
#include "ThreadClock.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr int kZombies = 60;
// Frames measured one by one: 40 s of fight, the same span for the game and its floor.
constexpr int kFrames = 2000;
constexpr int kFramesPerMinute = 3600;

void BM_FightFrameWith60Zombies(benchmark::State& state) {
    GameControl* game = FightScene(kZombies);
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    // One physics step a frame: a frame of one fixed step.
    const std::uint64_t allocations = AllocationCounter::Count();
    SteadyAllocations steady;
    for (auto _ : state) {
        steady.Begin();
        const double start = ThreadSeconds();
        engine.Frame(gc::Time::fixedDeltaTime);
        state.SetIterationTime(ThreadSeconds() - start);
        steady.End();
    }
    // What the scene holds at the end of the run: the zombies and what the board's gears sent.
    ReportSceneCounts(state);
    state.counters["allocationsPerFrame"] =
        static_cast<double>(AllocationCounter::Count() - allocations) / static_cast<double>(state.iterations());
    state.counters["allocsPerSteadyFrame"] = steady.PerFrame();
    state.counters["steadyFrames"] = static_cast<double>(steady.Frames());
    engine.Shutdown();
}
BENCHMARK(BM_FightFrameWith60Zombies)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

// The floor of the frame: the same fight recorded step by step (untimed) and its steps replayed
// on bare Box2D, each with the bodies the game had at that step.
void BM_FightFrameBareBox2DStep(benchmark::State& state) {
    if (!FightScene(kZombies)) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    StepRecording recording(gc::Physics2D::LayersCollide);
    const double game = RecordFightSteps(recording, kFrames, gc::Time::fixedDeltaTime);
    std::size_t step = 0;
    double floor = 0;
    for (auto _ : state) {
        const double seconds = recording.ReplayStep(step++ % recording.Steps(), gc::Time::fixedDeltaTime);
        state.SetIterationTime(seconds);
        floor += seconds;
    }
    state.counters["bodies"] = static_cast<double>(recording.MaxBodies());
    // The recorded frames timed too (without the recording's own cost): the game against its
    // floor measured moments apart, which holds better than two benchmarks on a loaded machine.
    state.counters["gameOverFloor"] = game / static_cast<double>(kFrames) / (floor / static_cast<double>(state.iterations()));
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_FightFrameBareBox2DStep)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

void BM_MinuteOfFight(benchmark::State& state) {
    GameControl* game = FightScene(kZombies);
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
    if (!FightScene(kZombies)) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    StepRecording recording(gc::Physics2D::LayersCollide);
    double game = 0, floor = 0;
    for (auto _ : state) {
        recording.ClearSteps();
        game += RecordFightSteps(recording, kFramesPerMinute, 1 / 60.f);
        double seconds = 0;
        for (std::size_t step = 0; step < recording.Steps(); ++step)
            seconds += recording.ReplayStep(step, gc::Time::fixedDeltaTime);
        state.SetIterationTime(seconds);
        floor += seconds;
    }
    state.counters["steps"] = static_cast<double>(recording.Steps());
    // The recorded minutes timed too, as in the frame's floor.
    state.counters["gameOverFloor"] = game / floor;
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_MinuteOfBareBox2DSteps)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
