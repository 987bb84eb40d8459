/*
 * Holds the parts of the simulation that do not depend on where its owner puts particles: motion,
 * random numbers, appearance and loading. The header's templates drive them: Update calls Advance
 * before emitting, so new particles start at age 0, and Draw calls Look once, then Corners and
 * ColorOf for each particle. Load fills the settings they share.
 */
#include "platform/ParticleSim.h"

#include "platform/ColorMath.h"
#include "platform/JsonFields.h"
#include "platform/Sprites.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

// The state must not be zero, or the shifts would give zero for good; Play sets its lowest bit for
// that.
float ParticleSim::NextRandom() {
    // xorshift64*: small, fast and the same on every platform.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // Keeps the top 24 bits of the product, as many as a float holds exactly, so the result is at
    // least 0 and below 1: at most 16777215 / 16777216.
    return static_cast<float>((rng_ * 2685821657736338717ULL) >> 40) / static_cast<float>(1ULL << 24);
}

void ParticleSim::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity_ * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

bool ParticleSim::Look(const Picture*& picture) const {
    picture = sprite_ ? sprite_->Pic() : nullptr;
    // A sprite without its picture yields false, so Draw adds no quads rather than diamonds in its
    // place.
    return !sprite_ || picture;
}

Color ParticleSim::ColorOf(const Particle& p) const {
    return LerpColor(colorStart_, colorEnd_, std::clamp(p.age / p.life, 0.0f, 1.0f));
}

void ParticleSim::Corners(const Particle& p, bool square, Vec3 out[4]) const {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // Half the blended size: with size [0.2, 0.05] at half life, 0.125 / 2 = 0.0625.
    float h = (size_.x + (size_.y - size_.x) * t) / 2;
    float degrees = p.rotation;
    if (!square) {
        // A diamond: the square of half diagonal h, turned a further 45 degrees.
        h *= 0.70710678f;
        degrees += 45;
    }
    const float a = degrees * kDegToRad;
    const float c = std::cos(a) * h, s = std::sin(a) * h;
    // (-h, h), (h, h), (h, -h), (-h, -h) turned by a.
    out[0] = p.position + Vec3{-c - s, -s + c, 0};
    out[1] = p.position + Vec3{c - s, s + c, 0};
    out[2] = p.position + Vec3{c + s, s - c, 0};
    out[3] = p.position + Vec3{-c + s, -s - c, 0};
}

void ParticleSim::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "sprite", spritePath_);
    sprite_ = spritePath_.empty() ? nullptr : Sprites::Find(spritePath_);
    JsonFields::Read(fields, "additive", additive_);
    JsonFields::Read(fields, "burst", burst_);
    JsonFields::Read(fields, "rate", rate_);
    JsonFields::Read(fields, "duration", duration_);
    JsonFields::Read(fields, "loop", loop_);
    JsonFields::Read(fields, "playOnAwake", playOnAwake_);
    JsonFields::Read(fields, "lifetime", lifetime_);
    JsonFields::Read(fields, "speed", speed_);
    JsonFields::Read(fields, "angle", angle_);
    JsonFields::Read(fields, "spread", spread_);
    JsonFields::Read(fields, "size", size_);
    JsonFields::Read(fields, "startRotation", rotation_);
    JsonFields::Read(fields, "colorStart", colorStart_);
    JsonFields::Read(fields, "colorEnd", colorEnd_);
    JsonFields::Read(fields, "gravity", gravity_);
    JsonFields::Read(fields, "maxParticles", maxParticles_);
    JsonFields::Read(fields, "shape", shape_);
    // Emit stops at this count, so 0 or less in the data allows no particles.
    maxParticles_ = std::clamp(maxParticles_, 0, 10000);
}

} // namespace gc
