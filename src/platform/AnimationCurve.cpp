/*
 * Keeps keys sorted by time and finds the pair around a given time for the Hermite formula in the
 * header. FromJson checks the keys, sorts them and fills in missing tangents; the constructor only
 * sorts and takes the tangents as given. Search needs the sorted order and is what Evaluate falls
 * back on when the remembered segment does not contain the time.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// With every tangent at 1 the Hermite terms add up to s itself: at 0.5 they are 0 + 0.125 + 0.5 -
// 0.125 = 0.5.
AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

bool AnimationCurve::FromJson(const nlohmann::json& data, AnimationCurve& out, std::string& error) {
    if (!data.is_array() || data.empty()) {
        error = "a curve is a non-empty list of [time, value] keys";
        return false;
    }
    std::vector<Key> keys;
    std::vector<bool> given;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto& k = data[i];
        const bool ok = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                        std::all_of(k.begin(), k.end(), [](const nlohmann::json& v) { return v.is_number(); });
        if (!ok) {
            error = "curve key " + std::to_string(i) + " is not [time, value] or [time, value, in, out]";
            return false;
        }
        Key key{k[0].get<float>(), k[1].get<float>()};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
        given.push_back(k.size() == 4);
    }
    // Sort keys and their "tangent given" marks together.
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a].time < keys[b].time; });
    std::vector<Key> sortedKeys;
    std::vector<bool> sortedGiven;
    for (std::size_t i : order) {
        sortedKeys.push_back(keys[i]);
        sortedGiven.push_back(given[i]);
    }
    // Reached only when every key was good, so a failed read leaves out as it was.
    out.keys_ = std::move(sortedKeys);
    out.SmoothTangents(sortedGiven);
    return true;
}

// A missing tangent becomes the slope between the key's two neighbours; an end key stands in for
// the neighbour it lacks. For (0, 0), (0.5, 30), (1, 0) the slopes are 60, 0 and -60. A single key
// has dt 0 and gets a flat tangent.
void AnimationCurve::SmoothTangents(const std::vector<bool>& given) {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (given[i]) continue;
        const Key& prev = keys_[i == 0 ? i : i - 1];
        const Key& next = keys_[i + 1 < n ? i + 1 : i];
        const float dt = next.time - prev.time;
        const float slope = dt > 0 ? (next.value - prev.value) / dt : 0.0f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float t) const {
    std::size_t segment = 0;
    return Evaluate(t, segment);
}

float AnimationCurve::Search(float t, std::size_t& segment) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (!(t < keys_.back().time)) return keys_.back().value; // a time that is not a number too
    // The segment ends at the first key after t.
    if (segment == 0 || segment >= keys_.size() || !(keys_[segment - 1].time <= t && t < keys_[segment].time))
        segment = static_cast<std::size_t>(
            std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; }) -
            keys_.begin());
    // The ends are dealt with above, so segment is from 1 to size - 1 here. With keys at 0, 0.5
    // and 1, time 0.7 gives segment 2, the stretch from key 1 to key 2.
    return Hermite(keys_[segment - 1], keys_[segment], t);
}

} // namespace gc
