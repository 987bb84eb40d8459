/*
 * Keeps a unit's hit points, bar and death in step. Every change made through Damage or AdjustHP
 * is clamped, shown on the bar and checked for 0, where Death hands over to the virtual DeathCB.
 * The attack callbacks keep IsAttacking set between start and end, and OnAttack leads to Attack.
 */
#include "battle/BaseFightUnit.h"

#include "battle/DamageControl.h"
#include "core/SceneExtension.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "ui/widgets/ProgressUI.h"

#include <algorithm>

gc::Vec3 BaseFightUnit::AttackPoint() const { return Pos() + gc::Vec3{0, 1, 0}; }

gc::Vec3 BaseFightUnit::Pos() const { return node()->Position(); }

void BaseFightUnit::Damage(float value) {
    AdjustHP(-value);
    if (damageControl) damageControl->ShowDamage();
}

void BaseFightUnit::RefreshHP() {
    ProgressUI* bar = HpProgress.Get();
    if (!bar) return;
    // FullHP must stay above 0: it is the divisor here and the upper bound of the clamp in
    // AdjustHP.
    const float ratio = HP / FullHP();
    bar->RefreshValue(ratio);
    // Zombies' bars have no label: their hit points are not formatted on every hit.
    if (bar->ProgressScaleTmp) bar->SetScale(SceneExtension::ToNumString(HP, 0));
    bar->node()->SetActive(IsShowHPAlways || ratio != 1);
}

void BaseFightUnit::StartAttack(const std::string&) { IsAttacking = true; }

void BaseFightUnit::OnAttack(const std::string&) { Attack(); }

void BaseFightUnit::EndAttack(const std::string&) { IsAttacking = false; }

void BaseFightUnit::CustomEvent(const std::string&) {}

void BaseFightUnit::InitHP() {
    HP = FullHP();
    RefreshHP();
}

void BaseFightUnit::AdjustHP(float value) {
    // With HP 30, a hit of 50 gives -20, clamped to 0, so the exact comparison below catches
    // overkill too.
    HP = std::clamp(HP + value, 0.0f, FullHP());
    RefreshHP();
    if (HP == 0) Death();
}

void BaseFightUnit::Death() {
    // IsDeath is left to DeathCB: an override that does not set it would be called again by the
    // next hit.
    if (node() && node()->ActiveInHierarchy() && !IsDeath) DeathCB();
}

void BaseFightUnit::Load(const nlohmann::json& fields) {
    Component::Load(fields);
    gc::JsonFields::Read(fields, "IsUseNewMat", IsUseNewMat);
    gc::JsonFields::Read(fields, "IsShowHPAlways", IsShowHPAlways);
}

void BaseFightUnit::Awake() { OnCreate(); }

void BaseFightUnit::OnCreate() {
    if (gc::Node* bar = node()->Find("UI/Progress")) HpProgress = bar->Get<ProgressUI>();
    damageControl = node()->Add<DamageControl>();
    damageControl->Init(IsUseNewMat);
}
