/*
 * Follows one touch at a time from Down to Up and calls the subscribed listeners as it goes. Feed
 * keeps the touch's state in the class's statics, and Raise delivers each gesture at once, in
 * ascending order of listener id. A Move or Up with no Down before it is ignored.
 */
#include "platform/Gestures.h"

#include "platform/Time.h"

#include <vector>

namespace gc {

int Gestures::Subscribe(GestureEvent event, Listener listener) {
    listeners_.emplace(nextId_, Entry{event, std::move(listener)});
    return nextId_++;
}

void Gestures::Unsubscribe(int id) { listeners_.erase(id); }

void Gestures::Reset() {
    listeners_.clear();
    down_ = dragging_ = false;
}

void Gestures::Raise(GestureEvent event, const Gesture& g) {
    // Listeners may subscribe or unsubscribe while they run: call those present now, if still there.
    std::vector<int> ids;
    for (auto& [id, e] : listeners_)
        if (e.event == event) ids.push_back(id);
    for (int id : ids)
        if (auto it = listeners_.find(id); it != listeners_.end()) {
            // Called through a copy, since a listener that unsubscribes itself erases the stored
            // function while it is running.
            Listener l = it->second.listener;
            l(g);
        }
}

void Gestures::Feed(const PointerEvent& e) {
    const double now = Time::unscaledTime();
    switch (e.type) {
    case PointerEvent::Type::Down:
        down_ = true;
        dragging_ = false;
        start_ = last_ = e.position;
        startTime_ = now;
        Raise(GestureEvent::TouchStart, {e.position, start_, {}, 0});
        break;
    case PointerEvent::Type::Move:
        if (!down_) break;
        // Dragging stays set until the finger lifts, so coming back to the start does not make a
        // tap.
        if (!dragging_ && (e.position - start_).Length() > kTapSlop) dragging_ = true;
        if (dragging_) {
            Raise(GestureEvent::FingerMove,
                  {e.position, start_, e.position - last_, static_cast<float>(now - startTime_)});
            // Moves within the slop leave last_ alone: going from 0 to 20 to 35, the first report
            // has a delta of 35.
            last_ = e.position;
        }
        break;
    case PointerEvent::Type::Up: {
        if (!down_) break;
        down_ = false;
        const Gesture g{e.position, start_, e.position - last_, static_cast<float>(now - startTime_)};
        // The distance is tested again because the lift may lie beyond the slop with no Move
        // before it.
        const bool tap = !dragging_ && (e.position - start_).Length() <= kTapSlop && g.actionTime <= kTapTime;
        dragging_ = false;
        if (tap) Raise(GestureEvent::SimpleTap, g);
        Raise(GestureEvent::TouchEnd, g);
        break;
    }
    case PointerEvent::Type::Scroll: // the wheel is no gesture of the world
        break;
    }
}

} // namespace gc
