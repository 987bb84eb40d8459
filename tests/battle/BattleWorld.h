#pragma once
// The battle scene over the real tables and a fresh save, with the game clock running: level 1
// of a player past the guided sequences, or a level of made-up areas, and helpers to reach its phases and units.
#include "battle/BaseEnemy.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "core/SaveWorld.h"

#include <string>
#include <vector>

class BattleWorld : public SaveWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the current level's areas before the scene starts.
    void UseAreas(std::vector<AreaData> areas);
    // An area row: a building (hp > 0) or an open area, with n walkers of the given hit points.
    static AreaData Area(float hp, int walkers, float walkerHp = 60, float coin = 40);
    // Loads the battle scene and runs it into the first assembly.
    void StartLevel();
    // Presses the fight button and runs the fight transition.
    void StartFight();
    // Runs frames until the condition holds or the frames run out; whether it holds.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    GameControl& Game() const { return *GameControl::Inst; }
    Car& TheCar() const { return *Game().car; }
    EnemyHouse& House() const { return *Game().CurrentHouse; }
    int FightCoins() const;
    // Open assembly screens counted at every frame of RunUntil.
    int assemblies = 0;

private:
    bool assemblyOpen_ = false;
};
