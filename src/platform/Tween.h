#pragma once
// One tween record: what it animates, between which values, over how long, with which easing
// and loops, and its callbacks. Records live in the pool kept by Tweens and are reused; game
// code reaches them only through TweenHandle. A tween turns elapsed time into a progress
// t ∈ [0, 1] and applies just that (Apply); a sequence places other tweens on a timeline.
#include "platform/AnimationCurve.h"
#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gc {

class Colorable;
class Node;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    enum class Kind : std::uint8_t {
        Move, LocalMove, Rotate, LocalRotate, Scale,
        PunchPosition, PunchScale, PunchRotation,
        ShakePosition, ShakeRotation, ShakeScale,
        Fade, Color, Float, Vector, Sequence,
    };
    using Lanes = std::array<float, 4>;

    // A place on a sequence's timeline: a tween (by pool slot) or a callback.
    struct Item {
        std::uint32_t index = 0;
        std::uint32_t generation = 0; // 0: a callback item
        float at = 0;
        std::function<void()> callback;
    };

    // The fields are ordered by use: what a running tween reads every frame (its state, timing,
    // values and the write-back) comes first, so that a frame's walk over the tweens reads two or
    // three cache lines of each record instead of most of it.
    Kind kind = Kind::Float;
    bool alive = false;
    bool inSequence = false;
    bool paused = false;
    bool realTime = false;
    bool started = false;
    bool atStart = true;
    bool completeFired = false;
    bool hasTarget = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    float elapsed = 0;
    float duration = 0, delay = 0;
    int loops = 1;      // -1: endless
    Ref<Object> target; // the node, the coloured component, or an optional owner
    Lanes from{}, change{}; // up to four animated numbers (x, y, z / r, g, b, a)
    std::shared_ptr<const AnimationCurve> curve;
    std::function<void()> onUpdate;
    std::function<void(Vec3)> setVector;
    std::function<void(float)> setFloat;
    std::function<void()> onComplete;

    // Read when a tween starts, or only by some kinds.
    Colorable* colorable = nullptr; // the target seen as Colorable (colour kinds)
    Lanes to{};
    std::uint8_t lanes = 0xF; // the numbers that move; the others keep their start value
    bool relative = false;
    int vibrato = 10;
    float elasticity = 1, randomness = 90;
    bool fadeOut = true;
    std::uint32_t seed = 0;
    std::function<float()> getFloat;
    std::function<Vec3()> getVector;
    std::vector<Item> items; // sequences only
    float lastAppendAt = 0;
    std::uint32_t index = 0; // own pool slot
    std::uint32_t generation = 1;
    float lastSequenceTime = 0;
    long long lastLoop = -1;

    // Delay plus every loop; a very large number for endless loops.
    float TotalTime() const;
    // The target as a node for the transform kinds; null for the others.
    Node* TargetNode() const;
    // Reads the start values from the target; false when the target is gone.
    bool CaptureStart();
    // Writes the values at eased progress e of loop number increment (incremental loops
    // shift by a whole change per loop); false when the target is gone.
    bool Apply(float e, long long increment);
    // Back to a blank record (keeps the slot and its generation).
    void Clear();

private:
    Lanes Offset(float e) const; // punch and shake displacement at progress e
    void Write(const Lanes& v);
};

} // namespace gc
