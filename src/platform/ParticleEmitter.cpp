#include "platform/ParticleEmitter.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/RenderList.h"
#include "platform/Sprites.h"
#include "platform/Time.h"
#include "platform/View.h"

#include <nlohmann/json.hpp>

namespace gc {

Vec3 ParticleEmitter::Place(Vec2 offset) const {
    if (offset.x == 0 && offset.y == 0) return node()->Position();
    return node()->TransformPoint({offset.x, offset.y, 0});
}

void ParticleEmitter::Play() {
    sim_.Play([this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Emit(int count) {
    if (!node()) return;
    sim_.Emit(count, [this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Start() {
    started_ = true;
    if (sim_.PlayOnAwake()) Play();
}

void ParticleEmitter::OnEnable() {
    Renderable::OnEnable();
    if (started_ && sim_.PlayOnAwake()) Play();
}

void ParticleEmitter::Update() {
    sim_.Update(Time::deltaTime(), [this](Vec2 offset) { return Place(offset); });
}

void ParticleEmitter::Emit(RenderList& list) const {
    const Picture* picture = sprite_ ? sprite_->Pic() : nullptr;
    if (sprite_ && !picture) return;
    const BlendMode blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
    static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : sim_.Particles()) {
        const float h = sim_.HalfSize(p);
        Vec3 world[4];
        if (picture) {
            ParticleSim::Corners(p, h, world);
        } else {
            // A diamond: the square of half diagonal h, turned a further 45 degrees.
            Particle turned = p;
            turned.rotation += 45;
            ParticleSim::Corners(turned, h * 0.70710678f, world);
        }
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = View::WorldToReference(world[i]);
        list.Quad(picture, corners, kUvs, sim_.ColorOf(p), blend);
    }
}

void ParticleEmitter::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    JsonFields::Read(fields, "sprite", spritePath_);
    sprite_ = spritePath_.empty() ? nullptr : Sprites::Find(spritePath_);
    JsonFields::Read(fields, "additive", additive_);
    sim_.Load(fields);
}

} // namespace gc
