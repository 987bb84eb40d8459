/*
 * Keeps tween records in a pool of slots and steps them once per frame in the engine's Tweens
 * stage. The factories go through Make, which takes a free slot, lists it as active and lets them
 * return a handle of slot and generation. Update advances each tween's clock and calls Seek, which
 * captures the start once and finds the loop; GotoLoop then eases and applies the value, or lets
 * SeekSequence seek the children. MarkDead only retires a record, and Sweep clears and frees it at
 * the end of Update.
 */
#include "platform/Tweens.h"

#include "platform/Colorable.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Time.h"

#include <algorithm>
#include <climits>

namespace gc {
namespace {
// One bit per lane: kXYZ is 1 + 2 + 4, and kAlpha is the fourth lane, which holds a colour's
// alpha.
constexpr std::uint8_t kX = 1, kY = 2, kXY = 3, kXYZ = 7, kAll = 15, kAlpha = 8;
} // namespace

Tweens::State& Tweens::state() {
    // Kept for the whole process (never destroyed), so the stage hook and tweens killed while
    // the engine shuts down at exit always find it.
    static State* s = [] {
        auto* st = new State();
        // The hook is added along with the state, on first use, so it is registered just once.
        Engine::Inst().AddStageHook(Engine::Stage::Tweens, [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        return st;
    }();
    return *s;
}

Tween* Tweens::Resolve(std::uint32_t index, std::uint32_t generation) {
    State& s = state();
    if (index >= s.slots.size()) return nullptr;
    Tween& t = s.slots[index];
    // The generation rejects handles to an earlier tween in a reused slot. Slots count up from 1,
    // so the callback items of a sequence, with generation 0, find nothing either.
    return t.alive && t.generation == generation ? &t : nullptr;
}

Tween& Tweens::Make(Tween::Kind kind, const Object* target, float duration) {
    State& s = state();
    std::uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
        s.slots.back().index = index;
    }
    Tween& t = s.slots[index]; // a fresh slot, or one cleared when it was freed
    t.alive = true;
    t.kind = kind;
    t.duration = std::max(0.0f, duration);
    if (target) {
        t.target = target;
        t.hasTarget = true;
    }
    s.active.push_back(index);
    return t;
}

TweenHandle Tweens::MakeNodeTween(Tween::Kind kind, Node* node, Tween::Lanes to, std::uint8_t lanes, float duration) {
    if (!node) return {};
    Tween& t = Make(kind, node, duration);
    t.to = to;
    t.lanes = lanes;
    return HandleOf(t);
}

TweenHandle Tweens::MakeOffset(Tween::Kind kind, Node* node, Tween::Lanes strength, float duration, int vibrato) {
    if (!node) return {};
    Tween& t = Make(kind, node, duration);
    t.to = strength;
    t.vibrato = vibrato;
    return HandleOf(t);
}

TweenHandle Tweens::MakeShake(Tween::Kind kind, Node* node, float duration, float strength, int vibrato,
                              float randomness, bool fadeOut) {
    TweenHandle h = MakeOffset(kind, node, {strength, strength, 0, 0}, duration, vibrato);
    if (Tween* t = h.Get()) {
        t->randomness = std::clamp(randomness, 0.0f, 180.0f);
        t->fadeOut = fadeOut;
        // The seed is drawn once per shake, so its offset depends on progress alone and seeking to
        // the same point gives the same place.
        t->seed = static_cast<std::uint32_t>(Random::Range(0, INT_MAX));
        t->ease = Ease::Linear;
    }
    return h;
}

TweenHandle Tweens::MakeColor(Tween::Kind kind, Component* colorable, Color to, std::uint8_t lanes, float duration) {
    auto* c = dynamic_cast<Colorable*>(colorable);
    if (!c) {
        Log::Error("colour tween on \"" + (colorable ? colorable->TypeName() : std::string("none")) +
                   "\": the component has no colour");
        return {};
    }
    Tween& t = Make(kind, colorable, duration);
    // This plain pointer does not keep the component alive. CaptureStart and Apply check target
    // first, and only then is it used.
    t.colorable = c;
    t.to = {to.r, to.g, to.b, to.a};
    t.lanes = lanes;
    return HandleOf(t);
}

TweenHandle Tweens::Move(Node* n, Vec3 to, float d) { return MakeNodeTween(Tween::Kind::Move, n, {to.x, to.y, to.z, 0}, kXYZ, d); }
TweenHandle Tweens::MoveX(Node* n, float x, float d) { return MakeNodeTween(Tween::Kind::Move, n, {x, 0, 0, 0}, kX, d); }
TweenHandle Tweens::MoveY(Node* n, float y, float d) { return MakeNodeTween(Tween::Kind::Move, n, {0, y, 0, 0}, kY, d); }
TweenHandle Tweens::LocalMove(Node* n, Vec3 to, float d) {
    return MakeNodeTween(Tween::Kind::LocalMove, n, {to.x, to.y, to.z, 0}, kXYZ, d);
}
TweenHandle Tweens::LocalMoveX(Node* n, float x, float d) { return MakeNodeTween(Tween::Kind::LocalMove, n, {x, 0, 0, 0}, kX, d); }
TweenHandle Tweens::LocalMoveY(Node* n, float y, float d) { return MakeNodeTween(Tween::Kind::LocalMove, n, {0, y, 0, 0}, kY, d); }
TweenHandle Tweens::Rotate(Node* n, float deg, float d) { return MakeNodeTween(Tween::Kind::Rotate, n, {deg, 0, 0, 0}, kX, d); }
TweenHandle Tweens::LocalRotate(Node* n, float deg, float d) {
    return MakeNodeTween(Tween::Kind::LocalRotate, n, {deg, 0, 0, 0}, kX, d);
}
TweenHandle Tweens::Scale(Node* n, Vec2 to, float d) { return MakeNodeTween(Tween::Kind::Scale, n, {to.x, to.y, 0, 0}, kXY, d); }

TweenHandle Tweens::PunchPosition(Node* n, Vec3 punch, float d, int vibrato, float elasticity) {
    TweenHandle h = MakeOffset(Tween::Kind::PunchPosition, n, {punch.x, punch.y, punch.z, 0}, d, vibrato);
    if (Tween* t = h.Get()) t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}
TweenHandle Tweens::PunchScale(Node* n, Vec2 punch, float d, int vibrato, float elasticity) {
    TweenHandle h = MakeOffset(Tween::Kind::PunchScale, n, {punch.x, punch.y, 0, 0}, d, vibrato);
    if (Tween* t = h.Get()) t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}
TweenHandle Tweens::PunchRotation(Node* n, float deg, float d, int vibrato, float elasticity) {
    TweenHandle h = MakeOffset(Tween::Kind::PunchRotation, n, {deg, 0, 0, 0}, d, vibrato);
    if (Tween* t = h.Get()) t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}
TweenHandle Tweens::ShakePosition(Node* n, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(Tween::Kind::ShakePosition, n, d, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Node* n, float d, float deg, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(Tween::Kind::ShakeRotation, n, d, deg, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Node* n, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(Tween::Kind::ShakeScale, n, d, strength, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::Fade(Component* c, float alpha, float d) { return MakeColor(Tween::Kind::Fade, c, {0, 0, 0, alpha}, kAlpha, d); }
TweenHandle Tweens::ColorTo(Component* c, Color to, float d) { return MakeColor(Tween::Kind::Color, c, to, kAll, d); }

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    // With no target the tween is not tied to any object's life, and Kill by target passes it over
    // until SetTarget names an owner.
    Tween& t = Make(Tween::Kind::Float, nullptr, d);
    t.getFloat = std::move(get);
    t.setFloat = std::move(set);
    t.to = {to, 0, 0, 0};
    t.lanes = kX;
    return HandleOf(t);
}

TweenHandle Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    Tween& t = Make(Tween::Kind::Vector, nullptr, d);
    t.getVector = std::move(get);
    t.setVector = std::move(set);
    t.to = {to.x, to.y, to.z, 0};
    t.lanes = kXYZ;
    return HandleOf(t);
}

TweenHandle Tweens::Sequence() {
    Tween& t = Make(Tween::Kind::Sequence, nullptr, 0);
    // Linear lets the timeline pass through without easing, so the children run at their own pace.
    t.ease = Ease::Linear;
    return HandleOf(t);
}

void Tweens::AddToSequence(Tween& seq, TweenHandle child, float at, bool join) {
    Tween* c = child.Get();
    if (seq.kind != Tween::Kind::Sequence || seq.started) {
        Log::Error("tweens are added only to a sequence that has not started");
        return;
    }
    if (!c || c == &seq || c->inSequence || c->started) {
        Log::Error("a sequence takes only a live tween that has not started and is in no other sequence");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        // An endless child would report the largest float as its length, and the sequence would
        // never reach its end.
        c->loops = 1;
    }
    c->inSequence = true;
    // The child may have spent frames in its delay already. From now on the sequence gives it its
    // time, counted from its place.
    c->elapsed = 0;
    // In a sequence 1 second long, appending a tween of 0.5 with a delay of 0.2 places it at 1 and
    // makes the length 1.7; a Join after that also goes to 1. The child's length is read here, so
    // changing its delay or loops later does not move the end.
    const float place = join ? seq.lastAppendAt : (at < 0 ? seq.duration : at);
    seq.items.push_back({c->index, c->generation, place, {}});
    seq.lastAppendAt = place;
    seq.duration = std::max(seq.duration, place + c->TotalTime());
}

void Tweens::Rewind(Tween& tw) {
    if (tw.kind == Tween::Kind::Sequence) {
        // Going backwards writes the earliest item last. When several children animate the same
        // value, the first one's start value is what remains.
        for (auto it = tw.items.rbegin(); it != tw.items.rend(); ++it)
            if (Tween* c = Resolve(it->index, it->generation); c && !c->atStart) Rewind(*c);
        // Forgetting the loop makes the next seek enter the sequence afresh instead of finishing
        // an old loop first.
        tw.lastLoop = -1;
    } else if (tw.started && !tw.Apply(tw.curve ? tw.curve->Evaluate(0) : 0.0f, 0)) {
        MarkDead(tw);
    }
    // The start values stay captured, since started is left alone; clearing completeFired lets
    // onComplete run again on a replay.
    tw.atStart = true;
    tw.completeFired = false;
}

// Puts the tween at an absolute time, delay included, and returns true when it has finished or
// died. Update retires it on true.
bool Tweens::Seek(Tween& tw, float time) {
    if (tw.inSequence && tw.completeFired && time >= tw.TotalTime()) return true; // already at its end
    if (time < tw.delay) {
        if (!tw.atStart) Rewind(tw);
        return false;
    }
    if (!tw.started) {
        if (!tw.CaptureStart()) {
            MarkDead(tw);
            return true;
        }
        tw.started = true;
    }
    const float t = time - tw.delay;
    const float span = tw.duration;
    long long loop = 0;
    float local = span;
    bool finished = false;
    // With a delay of 0.5, a duration of 2 and 3 loops, time 5 gives t = 4.5, loop 2 and local
    // 0.5. From 6.5 on it is held at the end of loop 2. A zero duration finishes at once unless
    // the tween is endless, which stays in loop 0.
    if (tw.loops >= 0 && (span <= 0 || t >= span * static_cast<float>(tw.loops))) {
        finished = true;
        loop = tw.loops - 1;
    } else if (span > 0) {
        loop = static_cast<long long>(t / span);
        local = t - static_cast<float>(loop) * span;
    }
    tw.atStart = false;
    GotoLoop(tw, loop, local);
    // The step may have found the target gone, or run a setter or sequence callback that killed
    // this tween; its own callbacks must then not run.
    if (!tw.alive) return true;
    if (tw.onUpdate) tw.onUpdate();
    if (finished && !tw.completeFired) {
        // Set before the call, so that an onComplete that completes its own tween does not run a
        // second time.
        tw.completeFired = true;
        if (tw.onComplete) tw.onComplete();
    }
    return finished;
}

void Tweens::GotoLoop(Tween& tw, long long loop, float local) {
    const bool back = tw.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (tw.kind == Tween::Kind::Sequence) {
        SeekSequence(tw, loop, local);
        return;
    }
    // A zero duration counts as the end of the loop and avoids a division by zero. On the way back
    // p runs from 1 to 0, so a yoyo tween with 2 loops ends where it began.
    const float s = tw.duration > 0 ? local / tw.duration : 1.0f;
    const float p = back ? 1 - s : s;
    const float e = tw.curve ? tw.curve->Evaluate(p) : EaseValue(tw.ease, p);
    if (!tw.Apply(e, tw.loopType == LoopType::Incremental ? loop : 0)) MarkDead(tw);
}

void Tweens::SeekSequence(Tween& seq, long long loop, float local) {
    const float span = seq.duration;
    // Maps a loop's local time to a place on the timeline: mirrored first on a yoyo's way back,
    // then eased as a share of the whole span.
    auto timeline = [&](long long l, float at) {
        float s = (seq.loopType == LoopType::Yoyo && l % 2 == 1) ? span - at : at;
        if (span > 0 && (seq.curve || seq.ease != Ease::Linear))
            s = span * (seq.curve ? seq.curve->Evaluate(s / span) : EaseValue(seq.ease, s / span));
        return s;
    };
    // Moves the timeline from its last time to s: rewinds what lies ahead (last first), then
    // plays the rest in the direction of travel and runs the callbacks passed on the way.
    auto visit = [&](float s) {
        const float prev = seq.lastSequenceTime;
        const bool forward = s >= prev;
        // A child placed at 1 with a delay of 0.5 is rewound when s is below 1.5, unless it is at
        // its start already. This comes before the playing pass, so the values written by children
        // that are running win.
        for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it)
            if (Tween* c = it->generation ? Resolve(it->index, it->generation) : nullptr;
                c && s - it->at < c->delay && !c->atStart)
                Rewind(*c);
        const std::size_t n = seq.items.size();
        // A callback may kill the sequence, which ends the walk. It cannot add items, as that
        // needs a sequence that has not started, so the reference into items stays valid.
        for (std::size_t k = 0; k < n && seq.alive; ++k) {
            const Tween::Item& it = seq.items[forward ? k : n - 1 - k];
            if (it.generation == 0) {
                // One end of the range is open, so a callback is not run again by the next step:
                // at 1 it runs going from 0.9 to 1.1, or from 0.9 to exactly 1, but not from 1 to
                // 1.1.
                const bool passed = forward ? (prev < it.at && it.at <= s) : (s <= it.at && it.at < prev);
                if (passed && it.callback) it.callback();
            } else if (Tween* c = Resolve(it.index, it.generation); c && s - it.at >= c->delay) {
                // The result is not used: a finished child stays alive, so that a later loop can
                // rewind and replay it.
                Seek(*c, s - it.at);
            }
        }
        seq.lastSequenceTime = s;
    };
    // A jump from loop 0 to loop 3 plays loop 0 to its end and then enters loop 3 directly.
    if (loop != seq.lastLoop) {
        // Finish the loop that was running, then start the new one from its beginning.
        if (seq.lastLoop >= 0) visit(timeline(seq.lastLoop, span));
        seq.lastLoop = loop;
        const bool back = seq.loopType == LoopType::Yoyo && loop % 2 == 1;
        // Both values lie outside the timeline, so a callback exactly at 0 is passed when going
        // forward and one exactly at the end when going back.
        seq.lastSequenceTime = back ? span + 1 : -1;
    }
    if (seq.alive) visit(timeline(loop, local));
}

void Tweens::MarkDead(Tween& tw) {
    // A second entry in dead would free the slot twice and give one record to two tweens.
    if (!tw.alive) return;
    tw.alive = false;
    // Existing handles turn inactive at once, before the slot is cleared.
    ++tw.generation;
    // Clearing must wait: the call may come from this tween's own callback, which cannot be
    // destroyed while it runs, and the index may still be on the active list, where a reused slot
    // would appear twice.
    state().dead.push_back(tw.index);
    if (tw.kind == Tween::Kind::Sequence)
        for (const auto& it : tw.items)
            if (Tween* c = it.generation ? Resolve(it.index, it.generation) : nullptr) MarkDead(*c);
}

void Tweens::KillTween(Tween& tw, bool complete) {
    // Endless tweens and children of a sequence skip the seek and are just marked dead, without
    // callbacks.
    if (complete && tw.loops >= 0 && !tw.inSequence && tw.alive) Seek(tw, tw.TotalTime());
    MarkDead(tw);
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    State& s = state();
    // Only the tweens there now: completing one may start others (appended behind them), and
    // the list is read by index because that may move it.
    const std::size_t n = s.active.size();
    int count = 0;
    for (std::size_t k = 0; k < n && k < s.active.size(); ++k) {
        Tween& t = s.slots[s.active[k]];
        // The handle is compared with the live target by slot and generation, without a lookup.
        if (!t.alive || t.inSequence || !t.hasTarget || !t.target.Names(target)) continue;
        // These keep running here, whereas TweenHandle::Kill with complete set still ends an
        // endless tween.
        if (complete && t.loops < 0) continue; // endless loops are not completed
        KillTween(t, complete);
        ++count;
    }
    return count;
}

int Tweens::Complete(const Object* target) { return Kill(target, true); }

int Tweens::KillAll() {
    State& s = state();
    int count = 0;
    // MarkDead leaves the active list alone, so it can be walked directly. Children die with their
    // sequence and are not counted.
    for (std::uint32_t i : s.active)
        if (Tween& t = s.slots[i]; t.alive && !t.inSequence) {
            MarkDead(t);
            ++count;
        }
    return count;
}

std::size_t Tweens::ActiveCount() {
    const State& s = state();
    return static_cast<std::size_t>(std::count_if(s.active.begin(), s.active.end(), [&](std::uint32_t i) {
        return s.slots[i].alive && !s.slots[i].inSequence;
    }));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    State& s = state();
    const std::size_t n = s.active.size(); // tweens made by callbacks start next frame
    for (std::size_t k = 0; k < n; ++k) {
        // The next record's hot lines are asked for now: a tween's step ends in calls (its target's
        // write-back, callbacks) that the processor cannot look past to start that load itself.
        if (k + 1 < n) {
            const auto* next = reinterpret_cast<const char*>(&s.slots[s.active[k + 1]]);
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
            __builtin_prefetch(next + 128);
        }
        Tween& t = s.slots[s.active[k]];
        if (!t.alive || t.inSequence || t.paused) continue;
        t.elapsed += t.realTime ? unscaledDeltaTime : deltaTime;
        // MarkDead does nothing if the step has killed the tween already.
        if (Seek(t, t.elapsed)) MarkDead(t);
    }
    // Tweens put into a sequence leave the list for good, since the sequence seeks them. Dead ones
    // must leave before their slots can be handed out again.
    std::erase_if(s.active, [&](std::uint32_t i) { return !s.slots[i].alive || s.slots[i].inSequence; });
    Sweep();
}

void Tweens::Sweep() {
    State& s = state();
    for (std::uint32_t i : s.dead) {
        // Clear destroys the stored callbacks and whatever they captured, but keeps the generation
        // that MarkDead raised.
        s.slots[i].Clear();
        s.free.push_back(i);
    }
    s.dead.clear();
}

void Tweens::Reset() {
    State& s = state();
    // Each slot goes onto the free list below, so the old lists must be emptied first or a slot
    // would be listed twice.
    s.dead.clear();
    s.active.clear();
    s.free.clear();
    for (Tween& t : s.slots) {
        ++t.generation; // handles to the old tweens read as inactive
        t.Clear();
        s.free.push_back(t.index);
    }
}

} // namespace gc
