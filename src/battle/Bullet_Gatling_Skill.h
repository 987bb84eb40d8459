#pragma once
// The gatling's heavy shell: a small blast of radius 0.8 where it strikes.
#include "battle/Bullet_SmallBlast.h"

class Bullet_Gatling_Skill : public Bullet_SmallBlast {
public:
    static constexpr float kBlastRadius = 0.8f;
    Bullet_Gatling_Skill() : Bullet_SmallBlast(kBlastRadius) {}
};
