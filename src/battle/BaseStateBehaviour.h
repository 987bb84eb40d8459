#pragma once
// A behaviour on an animation state that fires the state's animation events into the
// AttackAnimatorCB on the animator's object: EnterName when the state begins, each entry of
// Infos when the animation reaches its normalised Time (again in every loop when IsLoop),
// ExitName when the state ends.
//
// Fields in the animator data: IsLoop, EnterName and ExitName ({"EvtName": "OnStart", "Key":
// ""}), Infos ([{"EvtName": "OnAttack", "Key": "", "Time": 0.5}, ...]). EvtName is a name
// (Null, OnStart, OnEnd, OnAttack, CustomEvent) or its number.
#include "battle/AnimatorInfo.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/StateMachineBehaviour.h"

#include <limits>
#include <vector>

class BaseStateBehaviour : public gc::StateMachineBehaviour {
public:
    // What every update of the state reads comes first, beside the object's table pointer, so
    // an update that fires nothing reads one cache line.
    bool IsLoop = false;
    int LoopNum = 0;
    int InfoIndex = 0;

private:
    // Infos[InfoIndex].Time, or infinity once every entry fired (no phase reaches it); set
    // wherever InfoIndex changes and when Infos is loaded.
    float nextTime_ = std::numeric_limits<float>::infinity();

public:
    BaseAnimatorInfo EnterName;
    BaseAnimatorInfo ExitName;
    std::vector<AnimatorInfo> Infos; // ordered by Time
    gc::Ref<gc::Animator> m_Animator;

    void Load(const nlohmann::json& fields) override;
    void OnStateEnter(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;
    void OnStateUpdate(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;
    void OnStateExit(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;

private:
    void Fire(const BaseAnimatorInfo& info);
    // InfoIndex = index, and the time of the entry there.
    void SetInfoIndex(int index);
};
