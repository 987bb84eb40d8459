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

#include <vector>

class BaseStateBehaviour : public gc::StateMachineBehaviour {
public:
    bool IsLoop = false;
    int LoopNum = 0;
    BaseAnimatorInfo EnterName;
    BaseAnimatorInfo ExitName;
    std::vector<AnimatorInfo> Infos; // ordered by Time
    int InfoIndex = 0;
    gc::Ref<gc::Animator> m_Animator;

    void Load(const nlohmann::json& fields) override;
    void OnStateEnter(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;
    void OnStateUpdate(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;
    void OnStateExit(gc::Animator& animator, const gc::AnimatorStateInfo& state) override;

private:
    void Fire(const BaseAnimatorInfo& info);
};
