#pragma once
// The battle scene of a fresh save for the benchmarks: a clean headless engine, the real
// component types and tables, the interface root (and the game clock when asked), and
// "MainScene" loaded; beforeLoad runs once the data is there, before the scene starts. False
// when the data cannot be read.
#include <functional>
#include <span>

namespace benchmark {
class State;
}

class GameControl;

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad = {});

class GearControl;
// The creation ids a full board is filled with, in turn: level, multiple and function gears (402
// is the drone gear, 401 the bomb's, 403 the roller's).
inline constexpr int kFullBoard[] = {101, 102, 103, 201, 202, 205, 401, 402, 403, 204};
// Empties the ready seats and fills every empty seat with the given creation ids in turn.
void FillBoard(GearControl& board, std::span<const int> kinds = kFullBoard);

// The battle scene in the fight phase of a first area whose building neither falls nor spawns
// hurting zombies, with a board filled with boardKinds and the given number of zombies piled in
// front of the car; null when it cannot be built.
GameControl* FightScene(int zombies, std::span<const int> boardKinds = kFullBoard);
class StepRecording;
// Records the bodies of the active scene's physics world into recording just before each of its
// Box2D steps from now on (whichever scene is active then); null stops recording.
void HookStepRecording(StepRecording* recording);
// Runs frames of dt seconds of the game in the active scene (beforeFrame before each), recording
// the bodies of its physics world before each of its physics steps; returns the processor seconds
// the frames took, the recording's own time taken out.
double RecordFightSteps(StepRecording& recording, int frames, float dt, const std::function<void()>& beforeFrame = {});
// Reports as the benchmark's counters what the active scene holds now: the living zombies and the
// live weapon objects by kind (the driver's "battle.projectiles"; drones and bullets always, the
// other kinds when there are any).
void ReportSceneCounts(benchmark::State& state);
