#pragma once
// The flame gear (608): while it runs, "ShowModel/Big" plays the flame and every tick burns what
// the sector "ShowModel/ShootPoint" (8 units long) finds on the enemy layers.
#include "board/FuncGear_Aimed.h"

#include <vector>

class SectorArea;
namespace gc {
class Collider2D;
class ParticleEmitter;
} // namespace gc

class FuncGear_Fire : public FuncGear_Aimed {
public:
    // The function whose damage the flame counts as.
    static constexpr int kFuncID = 608;
    static constexpr float kRange = 8;
    gc::Ref<gc::Node> Big;
    gc::Ref<SectorArea> ShootPoint;

    void Awake() override;

protected:
    void StartAttack() override;
    void AttackTick(float damage) override;
    void StopAttack() override;
    const char* LoopSound() const override { return "火焰喷射循环"; }

private:
    void PlayBig(bool play);
    std::vector<gc::Collider2D*> targets_; // what a tick burns, its room kept for the next
};
