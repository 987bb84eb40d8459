#pragma once
// An animation clip: tracks that key the transforms, pictures and active flags of a node's
// children over time. Clips are data, read from assets/animations/<path>.json:
//   {"length": 1.0, "loop": true, "tracks": [
//     {"path": "Arm", "property": "rotation", "keys": [[0, 0], [0.5, 30], [1, 0]]},
//     {"path": "", "property": "position.y", "keys": [[0, 0], [0.5, 0.2]]},
//     {"path": "Body", "property": "sprite", "keys": [[0, "Zombie/Body_1"], [0.5, "Zombie/Body_2"]]},
//     {"path": "Flash", "property": "active", "keys": [[0, false], [0.3, true]]}]}
// Number tracks (position.x, position.y, rotation, scale.x, scale.y) are smooth curves
// (keys may carry [t, v, inTangent, outTangent]); sprite and active tracks step.
// A path names a child of the animator's node ("" is the node itself).
#include "platform/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace gc {

class AnimationClip {
public:
    enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY, Sprite, Active };
    struct Track {
        std::string path;
        Property property = Property::PositionX;
        AnimationCurve curve;                                  // number tracks
        std::vector<std::pair<float, std::string>> sprites;    // sprite track
        std::vector<std::pair<float, bool>> flags;             // active track
    };

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;

    // The clip at resource path, cached; null with an error in the log when it is missing or
    // damaged.
    static std::shared_ptr<const AnimationClip> Get(const std::string& path);
    // Reads a clip document; false with a message naming the bad field.
    static bool Parse(const nlohmann::json& doc, AnimationClip& out, std::string& error);
    // The index of the step key in force at time t (0 before the first key).
    template <class Key>
    static std::size_t StepAt(const std::vector<Key>& keys, float t) {
        std::size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].first <= t) ++i;
        return i;
    }
};

} // namespace gc
