#pragma once
// A missile: a blast of radius 2 where it strikes.
#include "battle/Bullet_SmallBlast.h"

class Bullet_Missile : public Bullet_SmallBlast {
public:
    static constexpr float kBlastRadius = 2;
    Bullet_Missile() : Bullet_SmallBlast(kBlastRadius) {}
};
