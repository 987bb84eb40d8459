#pragma once
// The tween engine: makes tweens, runs them once per frame in the engine's Tweens stage, and
// kills or completes them by target. Tween records are pooled, so running many costs no
// allocation per tween once the pool has grown.
//
// Defaults: easing OutQuad (sequences: Linear), one loop, no delay, game (scaled) time.
// A tween bound to a node or component dies silently with it (no completion callback).
#include "platform/Math.h"
#include "platform/TweenHandle.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace gc {

class Component;
class Node;
class Object;

class Tweens {
public:
    static TweenHandle Move(Node* node, Vec3 to, float duration);
    static TweenHandle MoveX(Node* node, float x, float duration);
    static TweenHandle MoveY(Node* node, float y, float duration);
    static TweenHandle LocalMove(Node* node, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Node* node, float x, float duration);
    static TweenHandle LocalMoveY(Node* node, float y, float duration);
    static TweenHandle Rotate(Node* node, float degrees, float duration);
    static TweenHandle LocalRotate(Node* node, float degrees, float duration);
    static TweenHandle Scale(Node* node, Vec2 to, float duration);
    static TweenHandle Scale(Node* node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
    // Swings away by punch and back with shrinking swings; elasticity 0..1 sets how far
    // each swing goes past the start.
    static TweenHandle PunchPosition(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenHandle PunchScale(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    static TweenHandle PunchRotation(Node* node, float degrees, float duration, int vibrato = 10, float elasticity = 1);
    // Jumps between random points within strength of the start and ends there; randomness is
    // in degrees (0..180) of how far each jump turns from straight back.
    static TweenHandle ShakePosition(Node* node, float duration, float strength = 1, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeRotation(Node* node, float duration, float degrees = 90, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeScale(Node* node, float duration, float strength = 1, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    // Alpha or colour of a component that implements Colorable (else an error and no tween).
    static TweenHandle Fade(Component* colorable, float alpha, float duration);
    static TweenHandle ColorTo(Component* colorable, Color to, float duration);
    // Value tweens: start from get() when they start, write every step through set(). Bind
    // one to the object its callbacks touch (SetTarget) so that it dies with that object.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static TweenHandle Sequence();

    // Kills every tween bound to target (complete: ends them first); returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Completes every tween bound to target with finite loops; returns how many.
    static int Complete(const Object* target);
    static int KillAll();
    static std::size_t ActiveCount();

    // One frame: game time and real time that passed. The engine's Tweens stage calls it.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween (a new test, the end of a run).
    static void Reset();

    // Used by TweenHandle.
    static Tween* Resolve(std::uint32_t index, std::uint32_t generation);
    static void KillTween(Tween& tween, bool complete);
    static void AddToSequence(Tween& sequence, TweenHandle child, float at, bool join);

private:
    struct State {
        std::deque<Tween> slots;           // stable addresses while tweens are made in callbacks
        std::vector<std::uint32_t> free;   // slots ready for reuse
        std::vector<std::uint32_t> active; // top-level tweens
        std::vector<std::uint32_t> dead;   // killed, cleared at the end of the next update
    };
    static State& state();
    static Tween& Make(Tween::Kind kind, const Object* target, float duration);
    static TweenHandle MakeNodeTween(Tween::Kind kind, Node* node, Tween::Lanes to, std::uint8_t lanes, float duration);
    static TweenHandle MakeOffset(Tween::Kind kind, Node* node, Tween::Lanes strength, float duration, int vibrato);
    static TweenHandle MakeShake(Tween::Kind kind, Node* node, float duration, float strength, int vibrato,
                                 float randomness, bool fadeOut);
    static TweenHandle MakeColor(Tween::Kind kind, Component* colorable, Color to, std::uint8_t lanes, float duration);
    static TweenHandle HandleOf(const Tween& tween) { return {tween.index, tween.generation}; }
    // Moves the tween to the given time; true once it has reached its end.
    static bool Seek(Tween& tween, float time);
    static void GotoLoop(Tween& tween, long long loop, float local);
    static void SeekSequence(Tween& sequence, long long loop, float local);
    static void Rewind(Tween& tween);
    static void MarkDead(Tween& tween);
    static void Sweep();
};

} // namespace gc
