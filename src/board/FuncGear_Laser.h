#pragma once
// The laser gear (607): while it runs its beam "ShowModel/Laser" is on and every tick hurts what
// lies in it on the enemy layers.
#include "board/FuncGear_Aimed.h"

class LaserControl;

class FuncGear_Laser : public FuncGear_Aimed {
public:
    gc::Ref<LaserControl> Laser;

    void Awake() override;

protected:
    void StartAttack() override;
    void AttackTick(float damage) override;
    void StopAttack() override;
    const char* LoopSound() const override { return "激光循环"; }
};
