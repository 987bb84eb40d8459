#pragma once
// A bomb that leaves burning or poisoned ground (functions 604 and 605): 0.1 s after landing it
// bursts into its effect and hands its row and damage to a pooled ground fire under it.
//
// Template values: "BombEffect" (pooled effect at the burst), "GroundEffect" (pooled ground fire).
#include "battle/BaseBomb.h"

struct GearFuncData;

class Bomb_Persistent : public BaseBomb {
public:
    static constexpr float kFuse = 0.1f;
    std::string BombEffect;
    std::string GroundEffect;
    const GearFuncData* Data = nullptr;

    using BaseBomb::Init; // the plain bomb's set-up stays reachable beside the pool's
    void Init(const GearFuncData* funcData, float damage);
    void Load(const nlohmann::json& fields) override;

protected:
    gc::Routine IBomb() override;
};
