#pragma once
// Pointer input of the current frame, in the 1080 × 2340 reference frame. The window's mouse
// and touches and the automation driver both feed it; it is emptied at the end of each frame.
#include "platform/Math.h"

#include <functional>
#include <vector>

namespace gc {

struct PointerEvent {
    // Scroll: the mouse wheel over position, by delta (notches; y positive away from the user).
    enum class Type { Down, Move, Up, Scroll };
    Type type;
    Vec2 position;
    Vec2 delta{};
};

class Input {
public:
    static void Push(PointerEvent e);
    // Hears every event pushed, in order, for a recording of the run.
    static void SetObserver(std::function<void(const PointerEvent&)> observer) { observer_ = std::move(observer); }
    static const std::vector<PointerEvent>& FrameEvents() { return events_; }
    static bool PointerDown() { return down_; }
    static Vec2 PointerPosition() { return position_; }
    static void EndFrame() { events_.clear(); }
    static void Reset();

private:
    static inline std::vector<PointerEvent> events_;
    static inline bool down_ = false;
    static inline Vec2 position_{};
    static inline std::function<void(const PointerEvent&)> observer_;
};

} // namespace gc
