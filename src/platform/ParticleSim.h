#pragma once
// The simulation both particle systems share (the world's ParticleEmitter and the interface's
// UIParticles): bursts and continuous emission, particles moving with a speed, a direction spread
// and gravity, each with a start rotation, their size and colour blending from start to end over
// their life. Positions are in whatever space the owner emits in (world units, or a widget's own
// rectangle in reference pixels); the owner places each new particle and draws them. Each system
// draws its randomness from its own generator, seeded from the game's one source when it plays,
// so effects never shift the game's own random draws.
//
// Template values: "burst" (particles at play), "rate" (per second), "duration" (seconds of
// continuous emission), "loop", "playOnAwake" (default true), "lifetime" [min, max], "speed"
// [min, max], "angle" (degrees, 90 = up), "spread" (degrees either side), "size" [start, end],
// "startRotation" [min, max] (degrees, counter-clockwise; default 0), "colorStart", "colorEnd",
// "gravity" (downward, per second squared), "maxParticles", "shape" [w, h] (particles start
// anywhere in a box of that size around the origin, in the owner's frame; default none, from the
// origin's point).
#include "platform/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

namespace gc {

class ParticleSim {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
        float rotation = 0; // degrees, counter-clockwise
    };

    void Load(const nlohmann::json& fields);

    // Starts emitting: a new seed, then the burst; place(offset) gives a new particle's start
    // from its offset in the emission box.
    template <class Place>
    void Play(Place place) {
        Reseed();
        emitting_ = true;
        elapsed_ = 0;
        emitDebt_ = 0;
        Emit(burst_, place);
    }
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    template <class Place>
    void Emit(int count, Place place) {
        const bool box = shape_.x != 0 || shape_.y != 0;
        for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
            const Vec2 offset = box ? Vec2{(NextRandom() - 0.5f) * shape_.x, (NextRandom() - 0.5f) * shape_.y} : Vec2{};
            const float a = (angle_ + (NextRandom() * 2 - 1) * spread_) * kDegToRad;
            const float speed = RandomIn(speed_);
            const float life = std::max(0.01f, RandomIn(lifetime_));
            // No draw for a fixed rotation, so systems without one draw the numbers they always drew.
            const float rotation = rotation_.x == rotation_.y ? rotation_.x : RandomIn(rotation_);
            particles_.push_back({place(offset), {std::cos(a) * speed, std::sin(a) * speed}, 0, life, rotation});
        }
    }
    // Ages and moves the particles by dt seconds and emits what is due.
    template <class Place>
    void Update(float dt, Place place) {
        Advance(dt);
        if (!emitting_) return;
        elapsed_ += dt;
        if (rate_ > 0) {
            emitDebt_ += rate_ * dt;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n, place);
        }
        if (elapsed_ >= duration_) {
            if (loop_) {
                elapsed_ = 0;
                Emit(burst_, place);
            } else {
                emitting_ = false;
            }
        }
    }

    bool PlayOnAwake() const { return playOnAwake_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Vec2 Shape() const { return shape_; }
    void SetShape(Vec2 size) { shape_ = size; }
    // A particle's half size and colour at its age.
    float HalfSize(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // The four corners of a particle's square (top left first, clockwise), half size h, turned by
    // its rotation; y up.
    static void Corners(const Particle& p, float h, Vec3 out[4]);

private:
    static constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    void Reseed();
    void Advance(float dt);
    float NextRandom();
    float RandomIn(Vec2 range) { return range.x + (range.y - range.x) * NextRandom(); }

    int burst_ = 0;
    float rate_ = 0, duration_ = 1;
    bool loop_ = false, playOnAwake_ = true;
    Vec2 lifetime_{1, 1}, speed_{1, 2}, size_{0.2f, 0.05f}, rotation_{0, 0};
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
