#pragma once
// Pointer input of the current frame, in the 1080 × 2340 reference frame. The window's mouse
// and touches and the automation driver both feed it; it is emptied at the end of each frame.
#include "platform/Math.h"

#include <vector>

namespace gc {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Vec2 position;
};

class Input {
public:
    static void Push(PointerEvent e);
    static const std::vector<PointerEvent>& FrameEvents() { return events_; }
    static bool PointerDown() { return down_; }
    static Vec2 PointerPosition() { return position_; }
    static void EndFrame() { events_.clear(); }
    static void Reset();

private:
    static inline std::vector<PointerEvent> events_;
    static inline bool down_ = false;
    static inline Vec2 position_{};
};

} // namespace gc
