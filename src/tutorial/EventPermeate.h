#pragma once
// The click pass-through of the tutorial's click layer: the layer covers the screen and catches
// every press, and a click that lands on the highlighted widget is handed to that widget's own
// click handlers (so the real button acts), then ClickCB runs once. Every other click is
// swallowed.
#include "platform/Component.h"
#include "platform/PointerHandler.h"
#include "platform/Ref.h"

#include <functional>

namespace gc {
class Node;
}

class EventPermeate : public gc::Component, public gc::PointerHandler {
public:
    gc::Ref<gc::Node> target;
    std::function<void()> ClickCB;

    void SetTarget(gc::Node* t, std::function<void()> action);
    void OnPointerClick(const gc::PointerEventData& data) override;
};
