/*
 * Replays the emitter on its node, looking it up afresh on each call.
 */
#include "fx/EffectHelper.h"

#include "platform/Node.h"
#include "platform/ParticleEmitter.h"

void EffectHelper::Play() {
    gc::ParticleEmitter* emitter = node()->Get<gc::ParticleEmitter>();
    if (!emitter) return;
    emitter->Stop();
    emitter->Play();
}
