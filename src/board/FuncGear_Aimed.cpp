/*
 * Runs a charged function as a series of damage ticks. IDoSomeThing is the coroutine started by
 * OnFinish of the base gear: it switches the attack, the looping sound and the per-frame aiming
 * on, ticks until its time is used up, then switches them off and frees the charge. Subclasses
 * supply the attack itself through StartAttack, AttackTick and StopAttack. OnDestroy covers a gear
 * that goes away in the middle of a run.
 */
#include "board/FuncGear_Aimed.h"

#include "battle/GameControl.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "core/config/GearFuncData.h"
#include "fx/AudioControl.h"
#include "platform/Node.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"

#include <cmath>

void FuncGear_Aimed::Awake() {
    FuncGear_Persistent::Awake();
    ShowModelTra = node()->Find("ShowModel");
}

void FuncGear_Aimed::OnDestroy() {
    GameSupport::OnUpdate.Remove(this);
    // A gear sold while its flame or beam runs takes its sound with it.
    if (IsProgress)
        if (AudioControl* audio = AudioControl::Inst.Get()) audio->HideLoopSFX(LoopSound());
    FuncGear_Persistent::OnDestroy();
}

gc::Routine FuncGear_Aimed::IDoSomeThing(float time) {
    GameSupport::OnUpdate.Add(this, [this] { OnUpdate(); });
    if (AudioControl* audio = AudioControl::Inst.Get()) audio->ShowLoopSFX(LoopSound());
    StartAttack();
    Ticks = 0;
    // A row without a positive tick would never end: it ticks once.
    const float tick = Data->Value3 > 0 ? Data->Value3 : time + 1;
    co_await gc::Wait{tick};
    for (;;) {
        // Damage is worked out anew at each tick, so a change of DamageMultiple during the run
        // counts from the next tick.
        AttackTick(DataContral::EvolveSystem().GetFightDamage(Data->Value2, DamageMultiple));
        ++Ticks;
        time -= tick;
        // A remainder of exactly 0 still earns one more tick: with time 3 and tick 1 the hits fall
        // at 1, 2, 3 and 4 seconds.
        if (time < 0) break;
        co_await gc::Wait{tick};
    }
    IsProgress = false;
    Progress = 0;
    RefreshProgress();
    StopAttack();
    if (AudioControl* audio = AudioControl::Inst.Get()) audio->HideLoopSFX(LoopSound());
    GameSupport::OnUpdate.Remove(this);
    if (gc::Node* icon = ShowModelTra.Get()) gc::Tweens::LocalRotate(icon, 0, kTurnBack);
}

void FuncGear_Aimed::OnUpdate() {
    gc::Node* icon = ShowModelTra.Get();
    GameControl* game = GameControl::Inst.Get();
    if (!icon || !game) return;
    const gc::Vec3 p = icon->Position();
    const gc::Vec3 target = game->GetTargetPos(p + gc::Vec3{1, 0, 0});
    const float want = ToolManager::GetAngle2D(p, target);
    const float now = icon->Rotation();
    // The remainder keeps the turn within half a circle: from 350 towards 10 degrees the
    // difference is 20, not -340, so this call turns the icon by 1 degree to 351.
    icon->SetRotation(now + std::remainder(want - now, 360.f) * kAimBlend);
}
