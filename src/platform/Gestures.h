#pragma once
// The touch gestures of the world (the board listens to them): touch start when a finger goes
// down, finger move while it is dragged, touch end when it lifts, and a simple tap when it
// lifts quickly near where it went down. Taps and drags are told apart by distance: a finger
// that strays no further than kTapSlop reference pixels is not dragging (no finger moves are
// reported for it) and, lifted within kTapTime seconds of real time, is a simple tap. The tap
// is reported before the touch end of the same finger. Touches that begin on a UI widget go
// to the widget and never reach the gestures.
#include "platform/Input.h"
#include "platform/Math.h"

#include <functional>
#include <map>

namespace gc {

struct Gesture {
    Vec2 position;      // reference frame
    Vec2 startPosition; // where the finger went down
    Vec2 deltaPosition; // movement since the last report
    float actionTime;   // seconds since the finger went down (real time)
};

enum class GestureEvent { TouchStart, FingerMove, TouchEnd, SimpleTap };

class Gestures {
public:
    static constexpr float kTapSlop = 30;
    static constexpr float kTapTime = 0.5f;

    using Listener = std::function<void(const Gesture&)>;
    // Returns an id for Unsubscribe.
    static int Subscribe(GestureEvent event, Listener listener);
    static void Unsubscribe(int id);
    // One pointer event of a touch the UI did not take.
    static void Feed(const PointerEvent& e);
    static bool Dragging() { return dragging_; }
    // Forgets the touch and every listener (tests; the end of a run).
    static void Reset();

private:
    static void Raise(GestureEvent event, const Gesture& g);

    struct Entry {
        GestureEvent event;
        Listener listener;
    };
    static inline std::map<int, Entry> listeners_;
    static inline int nextId_ = 1;
    static inline bool down_ = false, dragging_ = false;
    static inline Vec2 start_{}, last_{};
    static inline double startTime_ = 0;
};

} // namespace gc
