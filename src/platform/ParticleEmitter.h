#pragma once
// A simple particle system: bursts and continuous emission from the node's position, particles
// moving in world space with a speed, a direction spread and gravity, their size and colour
// blending from start to end over their life. Without a sprite a particle is a small diamond
// of colour. Each emitter draws its randomness from its own generator, seeded from the game's
// one source when it plays, so effects never shift the game's own random draws.
//
// Template values: "sprite", "burst" (particles at play), "rate" (per second), "duration"
// (seconds of continuous emission), "loop", "playOnAwake" (default true), "lifetime" [min, max],
// "speed" [min, max], "angle" (degrees, 90 = up), "spread" (degrees either side), "size"
// [start, end] (world units), "colorStart", "colorEnd", "gravity" (units/s² downward),
// "additive", "maxParticles", "shape" [w, h] (particles start anywhere in a box of that size around
// the node, in its frame: along a beam; default none, from the node's point), and the sorting values
// of Renderable.
#include "platform/Renderable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gc {

class Sprite;

class ParticleEmitter : public Renderable {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
    };

    void Play();
    // Stops emitting; living particles finish their life.
    void Stop() { emitting_ = false; }
    // The emission box in the node's frame; (0, 0) emits from the node's point.
    void SetShape(Vec2 size) { shape_ = size; }
    Vec2 Shape() const { return shape_; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    // A pooled effect plays again each time it is taken (enabled again after its first start).
    void OnEnable() override;
    void Update() override;
    void Emit(RenderList& list) const override;

private:
    float NextRandom();
    float RandomIn(Vec2 range) { return range.x + (range.y - range.x) * NextRandom(); }

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    int burst_ = 0;
    float rate_ = 0, duration_ = 1;
    bool loop_ = false, playOnAwake_ = true, additive_ = false;
    bool started_ = false;
    Vec2 lifetime_{1, 1}, speed_{1, 2}, size_{0.2f, 0.05f};
    float angle_ = 90, spread_ = 180, gravity_ = 0;
    Color colorStart_{}, colorEnd_{1, 1, 1, 0};
    int maxParticles_ = 500;
    Vec2 shape_{};

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
    std::uint64_t rng_ = 1;
};

} // namespace gc
