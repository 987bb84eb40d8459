#pragma once
// The simulation both particle systems share (the world's ParticleEmitter and the interface's
// UIParticles): bursts and continuous emission, particles moving with a speed, a direction spread
// and gravity, each with a start rotation, their size and colour blending from start to end over
// their life. Positions are in whatever space the owner emits in (world units, or a widget's own
// rectangle in reference pixels); the owner places each new particle and draws them. Each system
// draws its randomness from its own generator, seeded by its owner when it plays, so its particles
// never shift the game's own random draws.
//
// Template values: "sprite" (without one a particle is a small diamond of colour), "additive",
// "burst" (particles at play), "rate" (per second), "duration" (seconds of
// continuous emission), "loop", "playOnAwake" (default true), "lifetime" [min, max], "speed"
// [min, max], "angle" (degrees, 90 = up), "spread" (degrees either side), "size" [start, end],
// "startRotation" [min, max] (degrees, counter-clockwise; default 0), "colorStart", "colorEnd",
// "gravity" (downward, per second squared), "maxParticles", "shape" [w, h] (particles start
// anywhere in a box of that size around the origin, in the owner's frame; default none, from the
// origin's point).
#include "platform/Math.h"
#include "platform/RenderList.h"

#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gc {

class Picture;
class Sprite;

class ParticleSim {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, life = 1;
        float rotation = 0; // degrees, counter-clockwise
    };

    void Load(const nlohmann::json& fields);

    // Starts emitting from the seed, with the burst; place(offset) gives a new particle's start
    // from its offset in the emission box.
    template <class Place>
    void Play(std::uint32_t seed, Place place) {
        rng_ = (static_cast<std::uint64_t>(seed) << 20) | 1;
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
    // New particles start turned by degrees (counter-clockwise); those alive keep theirs.
    void SetStartRotation(float degrees) { rotation_ = {degrees, degrees}; }
    // Adds a quad per particle, tinted; toReference(p) maps a point of the owner's space to the
    // reference frame.
    template <class ToReference>
    void Draw(RenderList& list, ToReference toReference, Color tint = {1, 1, 1, 1}) const {
        const Picture* picture = nullptr;
        if (!Look(picture)) return;
        static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Particle& p : particles_) {
            Vec3 corners[4];
            Corners(p, picture != nullptr, corners);
            Vec2 drawn[4];
            for (int i = 0; i < 4; ++i) drawn[i] = toReference(corners[i]);
            const Color c = ColorOf(p);
            list.Quad(picture, drawn, kUvs, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a},
                      additive_ ? BlendMode::Additive : BlendMode::Alpha);
        }
    }

private:
    static constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    void Advance(float dt);
    // The picture to draw (null: plain colour); false when the sprite is set but not loaded.
    bool Look(const Picture*& picture) const;
    Color ColorOf(const Particle& p) const;
    // The corners of a particle (top left first, clockwise; y up) at its size and rotation: a
    // square for a picture, else a diamond.
    void Corners(const Particle& p, bool square, Vec3 out[4]) const;
    float NextRandom();
    float RandomIn(Vec2 range) { return range.x + (range.y - range.x) * NextRandom(); }

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    bool additive_ = false;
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
