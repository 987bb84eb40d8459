/*
 * Ties a particle simulation to a scene node: whatever creates particles passes Place to the
 * simulation, which calls it once per new particle, so living particles do not follow the node
 * when it moves.
 */
#include "platform/ParticleEmitter.h"

#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/View.h"

#include <nlohmann/json.hpp>

namespace gc {

Vec3 ParticleEmitter::Place(Vec2 offset) const {
    if (offset.x == 0 && offset.y == 0) return node()->Position();
    return node()->TransformPoint({offset.x, offset.y, 0});
}

void ParticleEmitter::Play() {
    // Seeded from the game's one source, so a seeded run shows the same effects.
    const auto seed = static_cast<std::uint32_t>(Random::Range(1, 1 << 30));
    sim_.Play(seed, [this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Emit(int count) {
    // Place dereferences the node, so a call on an emitter without one emits nothing.
    if (!node()) return;
    sim_.Emit(count, [this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Start() {
    started_ = true;
    if (sim_.PlayOnAwake()) Play();
}

void ParticleEmitter::OnEnable() {
    Renderable::OnEnable();
    // Before Start this plays nothing, as Start plays the effect itself; playing in both would
    // emit the first burst twice.
    if (started_ && sim_.PlayOnAwake()) Play();
}

void ParticleEmitter::Update() {
    sim_.Update(Time::deltaTime(), [this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Emit(RenderList& list) const {
    sim_.Draw(list, [](Vec3 p) { return View::WorldToReference(p); });
}

void ParticleEmitter::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    sim_.Load(fields);
}

} // namespace gc
