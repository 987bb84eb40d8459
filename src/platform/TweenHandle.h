#pragma once
// A safe handle to a tween made by Tweens. Settings chain:
//   Tweens::LocalMove(node, {0, 2}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(cb);
// The handle reads as inactive once the tween has finished or was killed; every call on an
// inactive handle does nothing. Settings take effect from the next update; change them
// before a tween starts (and before it is added to a sequence).
#include "platform/AnimationCurve.h"
#include "platform/Ease.h"
#include "platform/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace gc {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    // Seconds played so far (the delay included).
    float Elapsed() const;
    // Delay plus every loop; a very large number for endless loops.
    float Duration() const;

    TweenHandle& SetEase(Ease ease);
    // A custom easing curve over progress 0..1, shared with the caller (a curve kept by a
    // component eases each of its tweens without a copy).
    TweenHandle& SetEase(std::shared_ptr<const AnimationCurve> curve);
    TweenHandle& SetDelay(float seconds);
    // loops = -1 repeats for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real time, unaffected by the time scale.
    TweenHandle& SetUpdate(bool independentUpdate);
    // The end value counts from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // What kill and complete by target find this tween by; the tween dies with it. Value tweens
    // and sequences only: the others stay bound to the node or component they animate.
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& OnComplete(std::function<void()> cb);
    TweenHandle& OnUpdate(std::function<void()> cb);
    TweenHandle& Pause();
    TweenHandle& Play();

    // Sequences: place a tween at the end, alongside the last placed one, or at a time.
    TweenHandle& Append(TweenHandle tween);
    TweenHandle& Join(TweenHandle tween);
    TweenHandle& Insert(float at, TweenHandle tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> cb);
    TweenHandle& InsertCallback(float at, std::function<void()> cb);

    // Stops it where it is (complete = true: jumps to its end first, with callbacks).
    void Kill(bool complete = false);
    // Jumps to the end, runs the callbacks and ends it. Endless loops are not completed.
    void Complete();

private:
    friend class Tweens;
    Tween* Get() const;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace gc
