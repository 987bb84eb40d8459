/*
 * Holds a function open for a span of time after a full charge. AddProgress fills the charge and
 * calls OnFinish, which sets IsProgress, lets the overlay run down and starts the IDoSomeThing
 * coroutine; that one brackets its wait with StartCB and EndCB. IsProgress blocks further charging
 * until the coroutine clears it.
 */
#include "board/FuncGear_Persistent.h"

#include "board/GearControl.h"
#include "core/Const.h"
#include "core/config/GearFuncData.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"

#include <cmath>

void FuncGear_Persistent::OnDestroy() {
    if (IsProgress) EndCB();
    FuncGear::OnDestroy();
}

void FuncGear_Persistent::AddProgress(float value) {
    if (IsProgress) return;
    const float t = Progress + value;
    Progress = std::fmod(t, 1.f);
    if (t >= 1) {
        OnFinish();
        // Charge beyond 1 is dropped: 0.8 plus 0.5 leaves 0.3 for a moment, then the charge is set
        // to 1 so that the overlay starts full.
        Progress = 1;
    }
    RefreshProgress();
}

void FuncGear_Persistent::OnFinish() {
    IsProgress = true;
    if (gc::SpriteRenderer* overlay = HideModel.Get()) {
        overlay->SetFloat("_ClipUvDown", 1);
        // The tween callbacks hold a checked reference, as the overlay may be destroyed before the
        // tween ends.
        gc::Ref<gc::SpriteRenderer> target = overlay;
        gc::Tweens::To([target] { return target ? target->ClipUvDown() : 0.f; },
                       [target](float v) {
                           if (target) target->SetClipUvDown(v);
                       },
                       0, Data->Value1 - 0.05f)
            .SetEase(gc::Ease::Linear)
            .SetTarget(overlay->node());
    }
    StartCoroutine(IDoSomeThing(Data->Value1));
}

gc::Routine FuncGear_Persistent::IDoSomeThing(float time) {
    StartCB();
    co_await gc::Wait{time};
    EndCB();
    IsProgress = false;
    Progress = 0;
    RefreshProgress();
}

// Start and end must build the same key, or the buff would stay on after the run.
std::string FuncGear_Persistent::BuffKey(const char* prefix) const { return prefix + std::to_string(GearID); }

void FuncGear_Persistent::StartCB() {
    if (!GearControl::Inst) return;
    switch (FuncID()) {
    case 201:
        GearControl::Inst->SetSpeedBuff(BuffKey(Const::SpeedGearBuff), Data->Value2);
        break;
    case 606:
        // Only the function gears that exist at this moment get the buff, those on ready seats
        // included; one created later in the run does not.
        for (FuncGear* gear : GearControl::Inst->FuncGears()) gear->AddDamageBuff(BuffKey("DamageBuff"), Data->Value2);
        break;
    default:
        break;
    }
}

void FuncGear_Persistent::EndCB() {
    if (!GearControl::Inst) return;
    switch (FuncID()) {
    case 201:
        // A multiple of 0 tells SetSpeedBuff to remove the key.
        GearControl::Inst->SetSpeedBuff(BuffKey(Const::SpeedGearBuff), 0);
        break;
    case 606:
        for (FuncGear* gear : GearControl::Inst->FuncGears()) gear->RemoveDamageBuff(BuffKey("DamageBuff"));
        break;
    default:
        break;
    }
}
