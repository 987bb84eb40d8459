/*
 * Finds the tween record behind a slot and generation anew in each method and acts only if that
 * tween is still alive. The setters write plain fields that Tweens reads in later steps, and they
 * return the handle itself, so a chain may go on after its tween has ended. Tweens join a sequence
 * through Tweens::AddToSequence, while intervals and callbacks are put into the sequence's record
 * here.
 */
#include "platform/TweenHandle.h"

#include "platform/Log.h"
#include "platform/Tweens.h"

#include <memory>

namespace gc {

// Generation 0 marks the empty handle, which needs no lookup.
Tween* TweenHandle::Get() const { return generation_ ? Tweens::Resolve(index_, generation_) : nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t && !t->paused;
}

float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    return t ? t->elapsed : 0.0f;
}

float TweenHandle::Duration() const {
    const Tween* t = Get();
    return t ? t->TotalTime() : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) {
        t->ease = ease;
        // A curve takes precedence over the named ease, so a leftover one would hide the new
        // setting.
        t->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (Tween* t = Get()) t->curve = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) t->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Get()) {
        // Any negative count becomes -1, the mark for endless, and 0 becomes 1.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool independentUpdate) {
    if (Tween* t = Get()) t->realTime = independentUpdate;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // CaptureStart reads this once, so it has no effect on a started tween; punches and shakes
    // ignore it.
    if (Tween* t = Get()) t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (Tween* t = Get()) {
        // A transform or colour tween reaches its node or component through the target.
        if (t->kind < Tween::Kind::Float) {
            Log::Error("a transform or colour tween stays bound to what it animates; its target is not changed");
            return *this;
        }
        t->target = target;
        t->hasTarget = target != nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> cb) {
    if (Tween* t = Get()) t->onComplete = std::move(cb);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> cb) {
    if (Tween* t = Get()) t->onUpdate = std::move(cb);
    return *this;
}

TweenHandle& TweenHandle::Pause() {
    // Only Tweens::Update reads this flag, so a tween inside a sequence follows the sequence's
    // pause and not its own.
    if (Tween* t = Get()) t->paused = true;
    return *this;
}

TweenHandle& TweenHandle::Play() {
    if (Tween* t = Get()) t->paused = false;
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    if (Tween* t = Get()) Tweens::AddToSequence(*t, tween, -1, false);
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    if (Tween* t = Get()) Tweens::AddToSequence(*t, tween, -1, true);
    return *this;
}

TweenHandle& TweenHandle::Insert(float at, TweenHandle tween) {
    // AddToSequence takes a negative time to mean the end, so an early time has to be raised to 0
    // first.
    if (Tween* t = Get()) Tweens::AddToSequence(*t, tween, at < 0 ? 0 : at, false);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (Tween* t = Get(); t && t->kind == Tween::Kind::Sequence && !t->started) {
        // With a length of 2, an interval of 0.5 sets lastAppendAt to 2 and the length to 2.5: a
        // following Append starts at 2.5, a Join at 2.
        t->lastAppendAt = t->duration;
        t->duration += seconds < 0 ? 0 : seconds;
    }
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> cb) {
    if (Tween* t = Get()) InsertCallback(t->duration, std::move(cb));
    return *this;
}

TweenHandle& TweenHandle::InsertCallback(float at, std::function<void()> cb) {
    if (Tween* t = Get(); t && t->kind == Tween::Kind::Sequence && !t->started) {
        at = at < 0 ? 0 : at;
        t->items.push_back({0, 0, at, std::move(cb)});
        t->lastAppendAt = at;
        // A callback placed past the end lengthens the sequence, so that the timeline reaches it.
        t->duration = std::max(t->duration, at);
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Get()) Tweens::KillTween(*t, complete);
}

void TweenHandle::Complete() {
    if (Tween* t = Get(); t && t->loops >= 0 && !t->inSequence) Tweens::KillTween(*t, true);
}

} // namespace gc
