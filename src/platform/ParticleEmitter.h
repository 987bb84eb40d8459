#pragma once
// A particle system in the world: the shared simulation (ParticleSim) emitting from the node's
// position, particles moving in world space (world units).
//
// Template values: the simulation's (see ParticleSim.h; "shape" [w, h] is a box in the node's
// frame: along a beam), and the sorting values of Renderable.
#include "platform/ParticleSim.h"
#include "platform/Renderable.h"

#include <vector>

namespace gc {

class ParticleEmitter : public Renderable {
public:
    using Particle = ParticleSim::Particle;

    void Play();
    // Stops emitting; living particles finish their life.
    void Stop() { sim_.Stop(); }
    // The emission box in the node's frame; (0, 0) emits from the node's point.
    void SetShape(Vec2 size) { sim_.SetShape(size); }
    Vec2 Shape() const { return sim_.Shape(); }
    // New particles start turned by degrees (counter-clockwise); those alive keep theirs.
    void SetStartRotation(float degrees) { sim_.SetStartRotation(degrees); }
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

    bool started_ = false;
    ParticleSim sim_;
};

} // namespace gc
