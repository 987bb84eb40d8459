#pragma once
// A function gear that fires once per full charge: coins, power, bombs, drones, rolling
// objects, bombers, fireballs and the bomb kinds. A charge step above 1 fires several times.
#include "board/FuncGear.h"

class FuncGear_Creat : public FuncGear {
public:
    void AddProgress(float value) override;
    void OnFinish() override;
};
