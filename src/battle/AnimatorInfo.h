#pragma once
// Animation-event records set on the animation states of the animator data.
#include "core/Enums.h"

#include <string>

struct BaseAnimatorInfo {
    AttackAnimatorType EvtName = AttackAnimatorType::Null;
    std::string Key;
};

// An event at a normalised time (0 to 1) of the state's animation.
struct AnimatorInfo : BaseAnimatorInfo {
    float Time = 0;
};
