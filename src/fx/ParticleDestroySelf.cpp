/*
 * Runs one countdown per use: enabling the object starts it, Restart replaces it, and its end
 * returns the object to the pool that poolType selects.
 */
#include "fx/ParticleDestroySelf.h"

#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "fx/Pool_Sound.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"

void ParticleDestroySelf::Load(const nlohmann::json& fields) {
    // Starts from the current value, so the default stands when the template has no such field.
    int type = static_cast<int>(poolType);
    gc::JsonFields::Read(fields, "poolType", type);
    poolType = static_cast<PoolType>(type);
    gc::JsonFields::Read(fields, "Time", Time);
}

void ParticleDestroySelf::Awake() { particle = node()->GetInChildren<gc::ParticleEmitter>(true); }

void ParticleDestroySelf::OnEnable() { timer_ = StartCoroutine(IRecycle(Time)); }

void ParticleDestroySelf::Restart(float time) {
    Time = time;
    // While inactive only Time changes; the next OnEnable counts down with it.
    if (!IsActiveAndEnabled()) return;
    // Without this the old countdown would still fire: with 2 s running and Restart(5) called
    // after 1 s, the object must go back at 6 s, not 2.
    StopCoroutine(timer_);
    timer_ = StartCoroutine(IRecycle(Time));
}

gc::Routine ParticleDestroySelf::IRecycle(float wait) {
    co_await gc::Wait{wait};
    Recycle();
}

void ParticleDestroySelf::Recycle() {
    switch (poolType) {
    case PoolType::Pool_OBJ: Pool_OBJ::RemoveResources(node()); break;
    case PoolType::Pool_Effect: Pool_Effect::RemoveResources(node()); break;
    case PoolType::Pool_Sound: Pool_Sound::RemoveResources(node()); break;
    default: break; // any other value keeps the object out
    }
}
