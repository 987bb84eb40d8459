#pragma once
// Everything in a level that has hit points: the car, every zombie and every zombie house. Hits
// go through Damage (HP down, the hit flash); reaching exactly 0 HP starts the death once. The HP
// bar is the ProgressUI of the child "UI/Progress" when there is one; it hides at full HP unless
// IsShowHPAlways. Attack animations call back through IAttack.
//
// Template values: "IsUseNewMat", "IsShowHPAlways".
#include "battle/IAttack.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class DamageControl;
class ProgressUI;

class BaseFightUnit : public gc::Component, public IAttack {
public:
    bool IsUseNewMat = false;
    bool IsAttacking = false;
    float HP = 0; // always within [0, FullHP]
    gc::Ref<ProgressUI> HpProgress;
    gc::Ref<DamageControl> damageControl;
    bool IsShowHPAlways = false;
    bool IsDeath = false;

    virtual gc::Vec3 AttackPoint() const;
    virtual gc::Vec3 Pos() const;
    virtual float FullHP() const { return 1; }
    // Whether the hit points this unit loses count as the player's damage (zombies and houses,
    // not the car), and whether finishing it counts as a kill (zombies). Asked on every hit.
    virtual bool CountsPlayerDamage() const { return true; }
    virtual bool CountsAsKill() const { return false; }
    virtual void Damage(float value);
    virtual void DeathCB() { IsDeath = true; }
    virtual void RefreshHP();
    virtual void Attack() {}
    void StartAttack(const std::string& key) override;
    void OnAttack(const std::string& key) override;
    void EndAttack(const std::string& key) override;
    void CustomEvent(const std::string& key) override;

    void InitHP();
    // HP += value, kept within [0, FullHP]; exactly 0 starts the death.
    void AdjustHP(float value);
    // Dies once, and only while the unit's object is active.
    void Death();
    bool IsHpFull() const { return HP >= FullHP(); }

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

protected:
    // The creation: the HP bar and the hit flash (the car makes its own).
    virtual void OnCreate();
};
