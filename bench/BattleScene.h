#pragma once
// The battle scene of a fresh save for the benchmarks: a clean headless engine, the real
// component types and tables, the interface root (and the game clock when asked), and
// "MainScene" loaded; beforeLoad runs once the data is there, before the scene starts. False
// when the data cannot be read.
#include <functional>

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad = {});

class GearControl;
// Empties the ready seats and fills every empty seat with a mix of level, multiple and function
// gears.
void FillBoard(GearControl& board);
