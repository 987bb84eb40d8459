/*
 * Adds each frame's real seconds to the real clock and their scaled share to game time.
 */
#include "platform/Time.h"

namespace gc {

void Time::Advance(float realSeconds) {
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * scale_;
    unscaledTime_ += realSeconds;
    time_ += delta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = unscaledTime_ = 0;
    frames_ = 0;
}

} // namespace gc
