#pragma once
// The moth: a flyer that throws spikes at the car.
#include "battle/FlyEnemy.h"

class FlyEnemy_Moth : public FlyEnemy {
public:
    static constexpr float kBulletSpeed = 10;
    void Attack() override;
};
