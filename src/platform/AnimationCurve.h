#pragma once
// A curve through keyframes (time, value) with optional tangents, evaluated with cubic Hermite
// segments; keys without tangents get smooth ones from their neighbours. Tweens use it as a
// custom easing and animation clips as a keyed track.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace gc {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);
    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();
    // Reads [[t, v], ...] or [[t, v, inTangent, outTangent], ...]; false with a message in
    // error when the data is not a list of number pairs. Keys of pairs get smooth tangents.
    static bool FromJson(const nlohmann::json& data, AnimationCurve& out, std::string& error);

    // The value at time t; before the first key and after the last the end values hold.
    float Evaluate(float t) const;
    // The same value, looking first in the segment found last time: segment is the caller's
    // (an index the curve updates), so a track sampled at growing times mostly skips the search.
    // A time inside that segment (and after the first key) is worked out here, inline for the
    // animators' every-frame sampling; any other goes through the ends and the search.
    float Evaluate(float t, std::size_t& segment) const {
        if (segment != 0 && segment < keys_.size() && keys_[segment - 1].time <= t && t < keys_[segment].time &&
            keys_.front().time < t)
            return Hermite(keys_[segment - 1], keys_[segment], t);
        return Search(t, segment);
    }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    // The segment's cubic Hermite value at t, for a.time <= t < b.time.
    static float Hermite(const Key& a, const Key& b, float t) {
        const float dt = b.time - a.time;
        if (dt <= 0) return b.value;
        const float s = (t - a.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * dt * b.inTangent;
    }
    // Evaluate's ends and its search for the segment, which it leaves in segment.
    float Search(float t, std::size_t& segment) const;
    void SmoothTangents(const std::vector<bool>& given);
    std::vector<Key> keys_;
};

} // namespace gc
