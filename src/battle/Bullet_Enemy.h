#pragma once
// A zombie's projectile (the spitter's spit, the moth's spike): it turns along its flight and
// leaves a hit effect on the car.
#include "battle/BaseBullet.h"
#include "platform/Math.h"

#include <string>

class Bullet_Enemy : public BaseBullet {
public:
    // Takes the pooled template name at from, flying along aim at speed, carrying damage.
    static Bullet_Enemy* Fire(const std::string& name, gc::Vec3 from, gc::Vec2 aim, float speed, float damage);

    void Update() override;
    void Trigger(gc::Collider2D* other) override;
};
