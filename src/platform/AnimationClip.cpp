/*
 * Turns a clip's JSON document into tracks that an Animator can sample. Parse reads the length and
 * loop flag, then hands each track's keys to one of two readers: ReadSteps for sprites and flags,
 * AnimationCurve::FromJson for numbers. Both refuse an empty list and sort by time, which StepAt
 * and the curve search rely on. Parsing stops at the first bad field, and out then holds whatever
 * was read before it.
 */
#include "platform/AnimationClip.h"

#include "platform/AssetCache.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace gc {
namespace {

bool PropertyFromName(const std::string& name, AnimationClip::Property& out) {
    static const std::map<std::string, AnimationClip::Property> names = {
        {"position.x", AnimationClip::Property::PositionX}, {"position.y", AnimationClip::Property::PositionY},
        {"rotation", AnimationClip::Property::Rotation},    {"scale.x", AnimationClip::Property::ScaleX},
        {"scale.y", AnimationClip::Property::ScaleY},       {"sprite", AnimationClip::Property::Sprite},
        {"active", AnimationClip::Property::Active},
    };
    auto it = names.find(name);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// The member pointer isKind picks the JSON type accepted as a value, so one reader serves texts
// and booleans. Keys of equal time keep their document order, and StepAt moves on while the next
// key's time is <= t, so the last of them wins: with [0.5, A] then [0.5, B], time 0.5 gives B.
template <class V>
bool ReadSteps(const nlohmann::json& keys, std::vector<std::pair<float, V>>& out, bool (nlohmann::json::*isKind)() const
               noexcept) {
    if (!keys.is_array() || keys.empty()) return false;
    for (const auto& k : keys) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !(k[1].*isKind)()) return false;
        out.emplace_back(k[0].get<float>(), k[1].get<V>());
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

} // namespace

bool AnimationClip::Parse(const nlohmann::json& doc, AnimationClip& out, std::string& error) {
    if (!doc.is_object()) {
        error = "a clip is an object";
        return false;
    }
    if (auto it = doc.find("length"); it != doc.end()) {
        // The test is made on the float, so a tiny number that rounds to zero is refused too.
        // Animator divides by the length and wraps looping time with it, so zero must not get
        // through.
        if (!it->is_number() || !(it->get<float>() > 0)) {
            error = "length: expected a number of seconds above zero";
            return false;
        }
        out.length = it->get<float>();
    }
    if (auto it = doc.find("loop"); it != doc.end()) {
        if (!it->is_boolean()) {
            error = "loop: expected true or false";
            return false;
        }
        out.loop = it->get<bool>();
    }
    const auto tracks = doc.find("tracks");
    // A clip without tracks is valid: it moves nothing but still gives its state a length.
    if (tracks == doc.end()) return true;
    if (!tracks->is_array()) {
        error = "tracks: expected a list";
        return false;
    }
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const auto& t = (*tracks)[i];
        const std::string where = "tracks[" + std::to_string(i) + "]";
        Track track;
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
            !PropertyFromName(t["property"].get<std::string>(), track.property)) {
            error = where + ".property: expected position.x, position.y, rotation, scale.x, scale.y, sprite or active";
            return false;
        }
        if (t.contains("path")) {
            if (!t["path"].is_string()) {
                error = where + ".path: not a text";
                return false;
            }
            track.path = t["path"].get<std::string>();
        }
        // Missing keys become a JSON null, which both readers refuse as not being a list.
        const nlohmann::json keys = t.value("keys", nlohmann::json());
        bool ok = false;
        std::string curveError;
        if (track.property == Property::Sprite) ok = ReadSteps(keys, track.sprites, &nlohmann::json::is_string);
        else if (track.property == Property::Active) ok = ReadSteps(keys, track.flags, &nlohmann::json::is_boolean);
        else ok = AnimationCurve::FromJson(keys, track.curve, curveError);
        if (!ok) {
            error = where + ".keys: " + (curveError.empty() ? "expected a list of [time, value] keys" : curveError);
            return false;
        }
        out.tracks.push_back(std::move(track));
    }
    return true;
}

std::shared_ptr<const AnimationClip> AnimationClip::Get(const std::string& path) {
    return AssetCache<AnimationClip>::Get("animation clip", "animations", path);
}

} // namespace gc
