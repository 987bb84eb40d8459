#pragma once
// Game time and real time of the current frame. The engine advances it once per frame;
// everything that waits on game time stops while the time scale is 0.
namespace gc {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static long long frameCount() { return frames_; }

    // Called by the engine at the start of a frame with the real time that passed.
    static void Advance(float realSeconds);
    // Back to the state of a fresh process (tests and the headless runner use it).
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline long long frames_ = 0;
};

} // namespace gc
