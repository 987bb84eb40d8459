// The peak of a fight: 60 zombies piled in front of the car, 60 of the drones' bullets in the
// air, 4 drones, a laser and a flame running, on a full board with the game clock. The board is
// the full one without its drone gear, so the drones in the air are the peak's own four however
// long the run (with it the gear keeps sending drones, 166 by the end of a run, a heavier scene
// than the peak); its other creating gears throw their bombs and rollers as in a fight. Measured:
// a frame of one physics step headless (with its heap allocations: bullets come from the pool,
// so a steady frame makes none for them) against its floor in the same run, both timed as this
// thread's processor time: the same peak recorded after each physics step and replayed on bare
// Box2D with the bodies the game had at each step (StepRecording; only the bare steps timed);
// and the frame drawn by the software renderer at 540 × 1170.
#include "AllocationCounter.h"
#include "BattleScene.h"
#include "SteadyAllocations.h"
#include "StepRecording.h"
#include "ThreadClock.h"

#include "battle/BaseBullet.h"
#include "battle/BaseUAV.h"
#include "battle/Car.h"
#include "battle/GameControl.h"
#include "board/FuncGear_Persistent.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "core/config/GearFuncData.h"
#include "fx/Pool_OBJ.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/ObjectPool.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/RigidBody2D.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kZombies = 60, kBullets = 60, kDrones = 4;
constexpr int kWidth = 540, kHeight = 1170;
constexpr float kStep = 0.02f;
// The full board with the drone gear (creation 402) left out.
constexpr int kBoardWithoutDrones[] = {101, 102, 103, 201, 202, 205, 401, 403, 204};
// Headless frames measured one by one: the same span for the game and its floor.
constexpr int kFrames = 2000;

GearFuncData Row(int funcId, float v1, float v2, float v3) {
    GearFuncData row;
    row.FuncID = funcId;
    row.BaseSpeed = 0.1f;
    row.Value1 = v1;
    row.Value2 = v2;
    row.Value3 = v3;
    return row;
}

// Rows that keep the drones, the laser and the flame going for the whole run.
const GearFuncData kDroneRow = Row(401, 0.5f, 0, 1e6f), kLaserRow = Row(607, 1e6f, 0.01f, 0.2f),
                   kFlameRow = Row(608, 1e6f, 0.01f, 0.25f);

// Keeps kBullets of the drones' bullets flying at the pile: the ones that hit or time out come
// back from the pool.
void TopUpBullets(const GameControl& game) {
    gc::ObjectPool* pool = Pool_OBJ::pool.Get();
    if (!pool) return;
    const gc::Vec3 car = game.car->node()->Position();
    for (int i = static_cast<int>(pool->SpawnedCount("Bullet_Gatling")); i < kBullets; ++i) {
        gc::Node* n = Pool_OBJ::GetResources("Bullet_Gatling", 1.0f);
        auto* bullet = n ? n->Get<BaseBullet>() : nullptr;
        if (!bullet) return;
        n->SetPosition(car + gc::Vec3{1.5f, 2 + 0.05f * static_cast<float>(i), 0});
        bullet->Reset();
        bullet->rigidbody->SetVelocity({14, -1.5f});
        bullet->SetDamage(1);
    }
}

GameControl* PeakScene() {
    GameControl* game = FightScene(kZombies, kBoardWithoutDrones);
    GearControl* board = GearControl::Inst.Get();
    if (!game || !board) return nullptr;
    for (int i = 0; i < kDrones; ++i) {
        gc::Node* n = gc::Resources::Instantiate("Other/BaseUAV");
        if (!n) return nullptr;
        n->SetPosition(game->car->node()->Position() + gc::Vec3{-1, 3, 0});
        n->Get<BaseUAV>()->Init(&kDroneRow, 1);
    }
    const GearCreatData* creation = DataContral::ExcleData().GetGearCreatData(301);
    for (const GearFuncData* row : {&kLaserRow, &kFlameRow}) {
        auto* gear = dynamic_cast<FuncGear_Persistent*>(board->CreatFuncGear(creation, row));
        if (!gear) return nullptr;
        gear->node()->SetPosition(game->car->node()->Position() + gc::Vec3{0, 2.5f, 0});
        gear->StartPlay();
        gear->AddProgress(1);
    }
    auto& engine = gc::Engine::Inst();
    for (int i = 0; i < 300; ++i) {
        TopUpBullets(*game);
        engine.Frame(kStep);
    }
    return game;
}

// Frames of one physics step, the bullets topped up before each.
void RunPeakFrames(benchmark::State& state, GameControl& game) {
    auto& engine = gc::Engine::Inst();
    const std::uint64_t before = AllocationCounter::Count();
    SteadyAllocations steady;
    for (auto _ : state) {
        steady.Begin();
        const double start = ThreadSeconds();
        TopUpBullets(game);
        engine.Frame(kStep);
        state.SetIterationTime(ThreadSeconds() - start);
        steady.End();
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["allocs/steadyFrame"] = steady.PerFrame();
    state.counters["steadyFrames"] = static_cast<double>(steady.Frames());
    // What the scene holds at the end of the run: 60 zombies, 60 bullets, 4 drones, a beam and a flame.
    ReportSceneCounts(state);
    state.counters["bulletInstances"] = static_cast<double>(Pool_OBJ::pool->SpawnedCount("Bullet_Gatling") +
                                                            Pool_OBJ::pool->FreeCount("Bullet_Gatling"));
}

void BM_PeakFightFrameHeadless(benchmark::State& state) {
    GameControl* game = PeakScene();
    if (!game) return state.SkipWithError("the peak scene could not be built");
    RunPeakFrames(state, *game);
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_PeakFightFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

void BM_PeakBareBox2DStep(benchmark::State& state) {
    GameControl* game = PeakScene();
    if (!game) return state.SkipWithError("the peak scene could not be built");
    StepRecording recording(gc::Physics2D::LayersCollide);
    const double gameSeconds = RecordFightSteps(recording, kFrames, kStep, [game] { TopUpBullets(*game); });
    std::size_t step = 0;
    double floor = 0;
    for (auto _ : state) {
        const double seconds = recording.ReplayStep(step++ % recording.Steps(), kStep);
        state.SetIterationTime(seconds);
        floor += seconds;
    }
    state.counters["bodies"] = static_cast<double>(recording.MaxBodies());
    // The recorded frames timed too (without the recording's own cost): the game against its
    // floor measured moments apart, which holds better than two benchmarks on a loaded machine.
    state.counters["gameOverFloor"] =
        gameSeconds / static_cast<double>(kFrames) / (floor / static_cast<double>(state.iterations()));
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_PeakBareBox2DStep)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

void BM_PeakFightFrameDrawn(benchmark::State& state) {
    GameControl* game = PeakScene();
    if (!game) return state.SkipWithError("the peak scene could not be built");
    if (!gc::RenderSystem::UseOffscreen(kWidth, kHeight, nullptr)) return state.SkipWithError("no offscreen renderer");
    for (int i = 0; i < 30; ++i) gc::Engine::Inst().Frame(kStep); // the pictures' copies made
    RunPeakFrames(state, *game);
    gc::RenderSystem::UseBackend(nullptr);
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_PeakFightFrameDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
