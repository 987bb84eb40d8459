#pragma once
// Restarts the particle emitter on its own object, for effects that are shown again in place.
#include "platform/Component.h"

class EffectHelper : public gc::Component {
public:
    // Stops the emitter and plays it from the start (living particles finish their life);
    // nothing without an emitter.
    void Play();
};
