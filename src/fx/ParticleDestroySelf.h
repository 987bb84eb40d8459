#pragma once
// On a pooled template: each time its object is taken (enabled), it hands the object back to
// its pool Time seconds later. Template fields: poolType (0 Pool_OBJ, 1 Pool_Effect,
// 2 Pool_Sound; default Pool_Effect), Time (seconds, default 2). It finds the effect's particle
// emitter (its own, or else the first child's) when the object is created.
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class ParticleEmitter;
}

class ParticleDestroySelf : public gc::Component {
public:
    PoolType poolType = PoolType::Pool_Effect;
    float Time = 2;
    gc::Ref<gc::ParticleEmitter> particle;

    // Sets Time and restarts the countdown, so the new time governs the current use too.
    void Restart(float time);

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    gc::Routine IRecycle(float wait);
    void Recycle();
    gc::RoutineId timer_;
};
