/*
 * Queues pointer events for the frame and tracks the latest position and press; Reset keeps the
 * observer attached.
 */
#include "platform/Input.h"

namespace gc {

void Input::Push(PointerEvent e) {
    if (observer_) observer_(e);
    events_.push_back(e);
    position_ = e.position;
    if (e.type == PointerEvent::Type::Down) down_ = true;
    if (e.type == PointerEvent::Type::Up) down_ = false;
}

void Input::Reset() {
    events_.clear();
    down_ = false;
    position_ = {};
}

} // namespace gc
