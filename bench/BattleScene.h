#pragma once
// The battle scene of a fresh save for the benchmarks: a clean headless engine, the real
// component types and tables, the interface root (and the game clock when asked), and
// "MainScene" loaded; beforeLoad runs once the data is there, before the scene starts. False
// when the data cannot be read.
#include <functional>

class GameControl;

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad = {});

class GearControl;
// Empties the ready seats and fills every empty seat with a mix of level, multiple and function
// gears.
void FillBoard(GearControl& board);

// The battle scene in the fight phase of a first area whose building neither falls nor spawns
// hurting zombies, with a full board and the given number of zombies piled in front of the car;
// null when it cannot be built.
GameControl* FightScene(int zombies);
class StepRecording;
// Runs frames of dt seconds of the game in the active scene (beforeFrame before each), recording
// the bodies of its physics world after each of its physics steps.
void RecordFightSteps(StepRecording& recording, int frames, float dt, const std::function<void()>& beforeFrame = {});
