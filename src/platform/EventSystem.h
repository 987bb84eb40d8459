#pragma once
// Routes the frame's pointer events (window mouse and touch, and the automation driver, all
// through Input) in the engine's Input stage: to the UI first — the topmost widget under the
// pointer that catches it (an enabled graphic with raycastTarget on an active node; the last
// drawn of the highest canvas) — and otherwise to the world's gestures. A touch that began on
// a widget stays with the UI until it lifts. Every handler component of the target node hears
// the event. The frame's events are cleared at its end.
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace gc {

class Component;
class Graphic;
class Node;

class EventSystem {
public:
    // Hooks the Input and EndOfFrame stages; later calls do nothing.
    static void Install();
    static void Process(const PointerEvent& e);
    // The topmost graphic that catches the pointer at a reference point, or null.
    static const Graphic* Raycast(Vec2 position);
    // True while a touch that began on a widget is held.
    static bool PointerOverUi() { return captured_; }
    static void Reset();

private:
    // The nearest node at or above the topmost widget that has pointer handlers (the widget's
    // own node when none has), or null over no widget.
    static Node* TargetAt(Vec2 position);
    // Calls fn on every live pointer handler of the node.
    template <class F>
    static void Send(Node* target, F&& fn);

    static inline bool captured_ = false;
    static inline Ref<Node> pressed_;
    static inline Ref<Node> hovered_;
    static inline Vec2 pressPosition_{};
};

} // namespace gc
