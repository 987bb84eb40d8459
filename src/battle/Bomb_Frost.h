#pragma once
// The frost bomb (function 603): its blast hurts everything within 2 × Range on the enemy layers,
// without a limit, and slows every zombie among them by the frost row's factor (Value2) for its
// seconds (Value3).
#include "battle/BaseBomb.h"

struct GearFuncData;

class Bomb_Frost : public BaseBomb {
public:
    static constexpr int kFuncID = 603;
    const GearFuncData* Data = nullptr;

    void Init(float damage, float rang) override;

protected:
    gc::Routine IBomb() override;
};
