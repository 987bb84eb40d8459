#pragma once
// The player's bullet (the drones' "Bullet_Gatling"). A plain one stops at the first thing it
// touches and hurts it when it is a fight unit; touching anything else leaves the template's
// ground effect. A piercing one hurts every fight unit on its way and ends on the ground.
//
// Template values: those of BaseBullet and "PlaneEffectName".
#include "battle/BaseBullet.h"

#include <string>

class Bullet_Player : public BaseBullet {
public:
    std::string PlaneEffectName;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnter2D(gc::Collider2D* other) override;
    void Trigger(gc::Collider2D* other) override;

protected:
    // The function its hits count as: the drone gear's, unless a kind of bullet sets its own.
    int DamageSource = 401;

    // Ends the flight on the ground: collider off, back to the pool, the ground effect.
    virtual void EndOnGround();
    void PlaceEffect(const std::string& name) const;
};
