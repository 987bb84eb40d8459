#pragma once
// A particle system on an interface canvas, drawn in its canvas's order among the widgets: the
// shared simulation (ParticleSim) in the node's own rectangle frame (reference pixels, y up, from
// the node's pivot), so the particles move along with the widget they sit on (a bar's handle).
// The graphic's colour tints every particle. It never catches the pointer, and it never draws
// from the game's random source.
//
// Template values: "color" and the simulation's (see ParticleSim.h; sizes, speeds, the shape and
// gravity are in reference pixels).
#include "platform/Graphic.h"
#include "platform/ParticleSim.h"

#include <vector>

namespace gc {

class UIParticles : public Graphic {
public:
    using Particle = ParticleSim::Particle;

    UIParticles() { SetColor({1, 1, 1, 1}); }
    void Play();
    // Stops emitting; living particles finish their life.
    void Stop() { sim_.Stop(); }
    bool IsEmitting() const { return sim_.IsEmitting(); }
    const std::vector<Particle>& Particles() const { return sim_.Particles(); }

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void EmitUi(RenderList& list, const RectLayout& layout) const override;

private:
    bool started_ = false;
    ParticleSim sim_;
};

} // namespace gc
