#pragma once
// How many zombies of one regular group a house still has to spawn.
#include "progression/EnemyGroup.h"

struct EnemyStock {
    const EnemyGroup* Group = nullptr;
    int Num = 0;
};
