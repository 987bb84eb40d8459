#pragma once
// A shell that bursts where it strikes: the hit effect at the bullet ("034-2_cannon_hit" on a
// fight unit, "034_cannon_hit" on anything else), then every fight unit within the blast radius
// on the enemy layers takes the damage, and the shell goes back to the pool. The kinds differ only
// in that radius (Bullet_Gatling_Skill, Bullet_Missile).
#include "battle/BaseBullet.h"

class Bullet_SmallBlast : public BaseBullet {
public:
    float BlastRadius() const { return blastRadius_; }
    void Trigger(gc::Collider2D* other) override;

protected:
    explicit Bullet_SmallBlast(float blastRadius) : blastRadius_(blastRadius) {}

private:
    float blastRadius_;
};
