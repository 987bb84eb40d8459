/*
 * Turns an eased progress into values on a target, for one tween record. CaptureStart reads the
 * target's current value into four float lanes and works out the change of each; Apply adds that
 * change times the progress, or the displacement from Offset for punches and shakes, and Write
 * hands the lanes to the setter of the kind. Time, loops and easing belong to Tweens, which lets
 * CaptureStart succeed before it calls Apply. Several tests compare Kind values by order, so the
 * order of that enum must be kept.
 */
#include "platform/Tween.h"

#include "platform/Colorable.h"
#include "platform/Component.h"
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace gc {
namespace {

// A repeatable random number in [0, 1) for point k of a shake with the given seed.
float Hash01(std::uint32_t seed, int k) {
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) + static_cast<std::uint32_t>(k) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the quotient cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

Tween::Lanes FromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Tween::Lanes FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

float Tween::TotalTime() const {
    if (loops < 0) return std::numeric_limits<float>::max();
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

Node* Tween::TargetNode() const {
    // Only the transform kinds target a node; the others target a component or an owner.
    return kind <= Kind::ShakeScale ? static_cast<Node*>(target.Get()) : nullptr;
}

void Tween::Clear() {
    // The generation must outlive the reset: if it fell back to 1, an old handle to this slot
    // could match a new tween.
    const std::uint32_t gen = generation, slot = index;
    // A sequence's item list keeps its room for the next sequence in this slot.
    std::vector<Item> room = std::move(items);
    room.clear();
    *this = Tween();
    generation = gen;
    index = slot;
    items = std::move(room);
}

bool Tween::CaptureStart() {
    Object* o = target.Get();
    // A target that was set and has since gone ends the tween; a tween that never had one carries
    // on.
    if (hasTarget && !o) return false;
    Node* node = TargetNode();
    switch (kind) {
    case Kind::Move: from = FromVec3(node->Position()); break;
    case Kind::LocalMove:
    case Kind::PunchPosition:
    case Kind::ShakePosition: from = FromVec3(node->LocalPosition()); break;
    case Kind::Rotate: from = {node->Rotation(), 0, 0, 0}; break;
    case Kind::LocalRotate:
    case Kind::PunchRotation:
    case Kind::ShakeRotation: from = {node->LocalRotation(), 0, 0, 0}; break;
    case Kind::Scale:
    case Kind::PunchScale:
    case Kind::ShakeScale: from = {node->LocalScale().x, node->LocalScale().y, 0, 0}; break;
    case Kind::Fade:
    case Kind::Color: from = FromColor(colorable->GetColor()); break;
    case Kind::Float:
        // Without a getter from keeps its default, so the tween starts at 0.
        if (getFloat) from = {getFloat(), 0, 0, 0};
        break;
    case Kind::Vector:
        if (getVector) from = FromVec3(getVector());
        break;
    case Kind::Sequence: return true;
    }
    const bool isOffset = kind >= Kind::PunchPosition && kind <= Kind::ShakeScale;
    if (isOffset) return true; // "to" holds the punch or shake strength
    for (int l = 0; l < 4; ++l) {
        // A lane that does not move gets a change of 0 but is still written, so MoveX holds y and
        // z at their start values. With relative, a start of 3 and a to of 2 give to = 5 and
        // change = 2. As to is changed in place, a second capture would add the start again.
        if (!(lanes & (1u << l))) to[l] = from[l];
        else if (relative) to[l] += from[l];
        change[l] = to[l] - from[l];
    }
    return true;
}

Tween::Lanes Tween::Offset(float e) const {
    // A punch swings out and back with shrinking swings; a shake jumps between random points
    // around the start. Both pass through vibrato × duration points and end at the start.
    const int n = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float seg = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(n);
    // At e = 1 seg equals n; the cap makes k = n - 1 and frac = 1, which lands on the last point,
    // a zero offset.
    const int k = std::min(static_cast<int>(seg), n - 1);
    const float frac = seg - static_cast<float>(k);
    const bool shake = kind >= Kind::ShakePosition;
    // A punch of 10 with vibrato 10, 0.5 seconds and elasticity 1 has n = 5 and passes through 0,
    // 8, -6, 4, -2, 0.
    auto point = [&](int i) -> Lanes {
        if (i <= 0 || i >= n) return {0, 0, 0, 0};
        const float decay = shake && !fadeOut ? 1.0f : static_cast<float>(n - i) / static_cast<float>(n);
        if (!shake) {
            const float sign = (i % 2 == 1) ? 1.0f : -elasticity;
            return {to[0] * decay * sign, to[1] * decay * sign, to[2] * decay * sign, 0};
        }
        // Each point lies roughly opposite the previous one, turned by up to ±randomness.
        constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
        const float base = Hash01(seed, 0) * 360.0f + 180.0f * static_cast<float>(i);
        const float angle = (base + (Hash01(seed, i) * 2 - 1) * randomness) * kDeg;
        const float c = std::cos(angle), s = std::sin(angle);
        if (kind == Kind::ShakeRotation) return {to[0] * decay * c, 0, 0, 0};
        return {to[0] * decay * c, to[1] * decay * s, 0, 0};
    };
    const Lanes a = point(k), b = point(k + 1);
    return {a[0] + (b[0] - a[0]) * frac, a[1] + (b[1] - a[1]) * frac, a[2] + (b[2] - a[2]) * frac, 0};
}

bool Tween::Apply(float e, long long increment) {
    if (hasTarget && !target.Get()) return false;
    Lanes v{};
    if (kind >= Kind::PunchPosition && kind <= Kind::ShakeScale) {
        const Lanes off = Offset(e);
        for (int l = 0; l < 4; ++l) v[l] = from[l] + off[l];
    } else {
        // Incremental loops pass their number here: from 0 with a change of 10, halfway through
        // loop 2, gives 10 * 2.5 = 25. Other loop types pass 0.
        const float k = static_cast<float>(increment) + e;
        for (int l = 0; l < 4; ++l) v[l] = from[l] + change[l] * k;
    }
    Write(v);
    return true;
}

void Tween::Write(const Lanes& v) {
    Node* node = TargetNode();
    switch (kind) {
    case Kind::Move: node->SetPosition({v[0], v[1], v[2]}); break;
    case Kind::LocalMove:
    case Kind::PunchPosition:
    case Kind::ShakePosition: node->SetLocalPosition({v[0], v[1], v[2]}); break;
    case Kind::Rotate: node->SetRotation(v[0]); break;
    case Kind::LocalRotate:
    case Kind::PunchRotation:
    case Kind::ShakeRotation: node->SetLocalRotation(v[0]); break;
    case Kind::Scale:
    case Kind::PunchScale:
    case Kind::ShakeScale: node->SetLocalScale({v[0], v[1]}); break;
    case Kind::Fade:
    case Kind::Color: colorable->SetColor({v[0], v[1], v[2], v[3]}); break;
    case Kind::Float:
        if (setFloat) setFloat(v[0]);
        break;
    case Kind::Vector:
        if (setVector) setVector({v[0], v[1], v[2]});
        break;
    case Kind::Sequence: break;
    }
}

} // namespace gc
