#pragma once
// A particle system in the world: the shared simulation (ParticleSim) emitting from the node's
// position, particles moving in world space (world units). Without a sprite a particle is a small
// diamond of colour.
//
// Template values: "sprite", "additive", the simulation's (see ParticleSim.h; "shape" [w, h] is a
// box in the node's frame: along a beam), and the sorting values of Renderable.
#include "platform/ParticleSim.h"
#include "platform/Renderable.h"

#include <string>
#include <vector>

namespace gc {

class Sprite;

class ParticleEmitter : public Renderable {
public:
    using Particle = ParticleSim::Particle;

    void Play();
    // Stops emitting; living particles finish their life.
    void Stop() { sim_.Stop(); }
    // The emission box in the node's frame; (0, 0) emits from the node's point.
    void SetShape(Vec2 size) { sim_.SetShape(size); }
    Vec2 Shape() const { return sim_.Shape(); }
    void Clear() { sim_.Clear(); }
    void Emit(int count);
    bool IsEmitting() const { return sim_.IsEmitting(); }
    // Emitting, or particles still alive.
    bool IsAlive() const { return sim_.IsAlive(); }
    const std::vector<Particle>& Particles() const { return sim_.Particles(); }

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    // A pooled effect plays again each time it is taken (enabled again after its first start).
    void OnEnable() override;
    void Update() override;
    void Emit(RenderList& list) const override;

private:
    // Where a particle starts: the node's point, or its offset in the box in the node's frame.
    Vec3 Place(Vec2 offset) const;

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    bool additive_ = false;
    bool started_ = false;
    ParticleSim sim_;
};

} // namespace gc
