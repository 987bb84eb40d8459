#pragma once
// A timed function gear that aims and hurts in ticks: the flame (608) and the laser (607). While
// its function runs its icon turns smoothly towards the battle's target and every Value3 seconds
// it deals GetFightDamage(Value2) once (floor(Value1 / Value3) + 1 ticks, the first after Value3
// seconds); then the icon turns back and the charge starts again from 0.
#include "board/FuncGear_Persistent.h"

#include <string>

class FuncGear_Aimed : public FuncGear_Persistent {
public:
    static constexpr float kAimBlend = 0.05f, kTurnBack = 0.2f;

    gc::Ref<gc::Node> ShowModelTra;
    int Ticks = 0; // ticks of the current run

    void Awake() override;
    void OnDestroy() override;
    gc::Routine IDoSomeThing(float time) override;
    // Turns the icon towards the battle's target, eased.
    void OnUpdate();

protected:
    virtual void StartAttack() = 0;
    virtual void AttackTick(float damage) = 0;
    virtual void StopAttack() = 0;
    // The looping sound of the running function.
    virtual const char* LoopSound() const = 0;
};
