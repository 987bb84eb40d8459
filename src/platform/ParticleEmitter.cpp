#include "platform/ParticleEmitter.h"

#include "platform/ColorMath.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/RenderList.h"
#include "platform/Sprites.h"
#include "platform/Time.h"
#include "platform/View.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;


} // namespace

float ParticleEmitter::NextRandom() {
    // xorshift64*: small, fast and the same on every platform.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    return static_cast<float>((rng_ * 2685821657736338717ULL) >> 40) / static_cast<float>(1ULL << 24);
}

void ParticleEmitter::Play() {
    rng_ = (static_cast<std::uint64_t>(Random::Range(1, 1 << 30)) << 20) | 1;
    emitting_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burst_);
}

void ParticleEmitter::Emit(int count) {
    if (!node()) return;
    const Vec3 origin = node()->Position();
    const bool box = shape_.x != 0 || shape_.y != 0;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        const Vec3 from = box ? node()->TransformPoint({(NextRandom() - 0.5f) * shape_.x, (NextRandom() - 0.5f) * shape_.y, 0})
                              : origin;
        const float a = (angle_ + (NextRandom() * 2 - 1) * spread_) * kDegToRad;
        const float speed = RandomIn(speed_);
        particles_.push_back({from, {std::cos(a) * speed, std::sin(a) * speed}, 0, std::max(0.01f, RandomIn(lifetime_))});
    }
}

void ParticleEmitter::Start() {
    started_ = true;
    if (playOnAwake_) Play();
}

void ParticleEmitter::OnEnable() {
    Renderable::OnEnable();
    if (started_ && playOnAwake_) Play();
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity_ * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    elapsed_ += dt;
    if (rate_ > 0) {
        emitDebt_ += rate_ * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    if (elapsed_ >= duration_) {
        if (loop_) {
            elapsed_ = 0;
            Emit(burst_);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleEmitter::Emit(RenderList& list) const {
    const Picture* picture = sprite_ ? sprite_->Pic() : nullptr;
    if (sprite_ && !picture) return;
    const BlendMode blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
    static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float h = (size_.x + (size_.y - size_.x) * t) / 2;
        const Vec3 c = p.position;
        Vec2 corners[4];
        if (picture) {
            const Vec3 offsets[4] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}};
            for (int i = 0; i < 4; ++i) corners[i] = View::WorldToReference(c + offsets[i]);
        } else {
            const Vec3 offsets[4] = {{0, h}, {h, 0}, {0, -h}, {-h, 0}};
            for (int i = 0; i < 4; ++i) corners[i] = View::WorldToReference(c + offsets[i]);
        }
        list.Quad(picture, corners, kUvs, LerpColor(colorStart_, colorEnd_, t), blend);
    }
}

void ParticleEmitter::Load(const nlohmann::json& fields) {
    Renderable::Load(fields);
    JsonFields::Read(fields, "sprite", spritePath_);
    sprite_ = spritePath_.empty() ? nullptr : Sprites::Find(spritePath_);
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
    JsonFields::Read(fields, "colorStart", colorStart_);
    JsonFields::Read(fields, "colorEnd", colorEnd_);
    JsonFields::Read(fields, "gravity", gravity_);
    JsonFields::Read(fields, "additive", additive_);
    JsonFields::Read(fields, "maxParticles", maxParticles_);
    JsonFields::Read(fields, "shape", shape_);
    maxParticles_ = std::clamp(maxParticles_, 0, 10000);
}

} // namespace gc
