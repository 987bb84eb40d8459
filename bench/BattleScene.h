#pragma once
// The battle scene of a fresh save for the benchmarks: a clean headless engine, the real
// component types and tables, the interface root (and the game clock when asked), and
// "MainScene" loaded; beforeLoad runs once the data is there, before the scene starts. False
// when the data cannot be read.
#include <functional>
#include <memory>

class b2World;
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
// The game's bodies copied into a bare Box2D world of their own: same body kinds, places,
// velocities, masses, shapes, sensors, friction and collision layers.
std::unique_ptr<b2World> BareCopyOfPhysics();
