#pragma once
// A UI component that hears the pointer. The event system sends each event to the nearest
// handler at or above the topmost widget under the pointer: down and up to the widget that was
// pressed, click when the pointer is released over that same widget, enter and exit as the
// pointer moves over widgets. Override only the ones you need.
#include "platform/Math.h"

namespace gc {

struct PointerEventData {
    Vec2 position;      // reference frame
    Vec2 pressPosition; // where the press began
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

} // namespace gc
