// The first level played headless in-process from a new save by the recorded driver session that
// wins it (tests/fixtures/first_level_win.jsonl, the session the game's tests replay): the whole
// run from the privacy prompt to the level's end, against its floor, all timed as this thread's
// processor time. The game's run is timed without recording; the same run (same seed, so the
// same game) is then played again with every physics step recorded (StepRecording, untimed) and
// the recorded steps are replayed on bare Box2D, each with the bodies the game had at that step.
#include "BattleScene.h"
#include "StepRecording.h"
#include "TempDir.h"
#include "ThreadClock.h"

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> Session() {
    std::vector<nlohmann::json> requests;
    std::ifstream file(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/first_level_win.jsonl");
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) requests.push_back(nlohmann::json::parse(line, nullptr, false));
    return requests;
}

struct LevelRun {
    bool ok = false, won = false;
    double seconds = 0; // processor time of the session's requests
    long long frames = 0;
};

// Plays the session on a fresh game in a new save folder; recording, when given, gets every
// physics step.
LevelRun PlayFirstLevel(const std::vector<nlohmann::json>& session, StepRecording* recording) {
    LevelRun run;
    Options options;
    options.headless = true;
    options.seed = 5;
    const TempDir saves("gearcar-level-bench"); // outlives the game below
    options.saveDir = saves.Path();
    gc::Log::SetEchoToStderr(false);
    std::ostringstream err;
    GameApp app;
    if (!GameApp::PrepareData(options, err) || !app.Boot(options, err)) return run;
    GameApp::UseHeadlessRendering();
    Driver driver([&run] {
        gc::Engine::Inst().Frame(GameApp::kHeadlessFrame);
        ++run.frames;
    });
    if (recording) HookStepRecording(recording);
    nlohmann::json last;
    run.ok = true;
    const double start = ThreadSeconds();
    for (const auto& request : session) {
        last = driver.Request(request);
        run.ok = run.ok && last.value("ok", false);
    }
    run.seconds = ThreadSeconds() - start;
    if (recording) HookStepRecording(nullptr);
    run.won = last.value("value", nlohmann::json()) == true; // the session ends asking for the result
    app.Shutdown();
    return run;
}

void BM_FirstLevelHeadless(benchmark::State& state) {
    const std::vector<nlohmann::json> session = Session();
    if (session.empty()) return state.SkipWithError("the first level's session could not be read");
    double game = 0, floor = 0;
    LevelRun run;
    std::size_t steps = 0, bodies = 0;
    for (auto _ : state) {
        run = PlayFirstLevel(session, nullptr);
        StepRecording recording(gc::Physics2D::LayersCollide);
        const LevelRun recorded = PlayFirstLevel(session, &recording);
        if (!run.ok || !recorded.ok) return state.SkipWithError("the session failed");
        double seconds = 0;
        for (std::size_t step = 0; step < recording.Steps(); ++step)
            seconds += recording.ReplayStep(step, gc::Time::fixedDeltaTime);
        state.SetIterationTime(run.seconds);
        game += run.seconds;
        floor += seconds;
        steps = recording.Steps();
        bodies = recording.MaxBodies();
    }
    state.counters["won"] = run.won ? 1 : 0;
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["bodies"] = static_cast<double>(bodies);
    state.counters["floorMs"] = 1000 * floor / static_cast<double>(state.iterations());
    state.counters["gameOverFloor"] = game / floor;
    state.counters["realTimeMultiple"] =
        static_cast<double>(run.frames) * GameApp::kHeadlessFrame * static_cast<double>(state.iterations()) / game;
}
BENCHMARK(BM_FirstLevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace
