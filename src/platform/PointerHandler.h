#pragma once
// A UI component that hears the pointer. The event system sends each event to the nearest
// handler at or above the topmost widget under the pointer: down and up to the widget that was
// pressed, click when the pointer is released over that same widget without a drag, enter and
// exit as the pointer moves over widgets. Drags (a press that moves more than a few pixels) go
// to the nearest node at or above the pressed widget with a handler that HandlesDrag (a scroll
// view around its buttons): begin once, drag on every move, end at the release. The wheel goes
// to the nearest handler that HandlesScroll. Override only the ones you need.
#include "platform/Math.h"

namespace gc {

struct PointerEventData {
    Vec2 position;      // reference frame
    Vec2 pressPosition; // where the press began
    Vec2 delta{};       // drag: the move since the last event; scroll: the wheel's notches
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(const PointerEventData&) {}
};

} // namespace gc
