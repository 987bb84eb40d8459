#pragma once
// Routes the frame's pointer events (window mouse and touch, and the automation driver, all
// through Input) in the engine's Input stage: to the UI first — the topmost widget under the
// pointer that catches it (an enabled graphic with raycastTarget on an active node, inside any
// masks, on a layer its canvas's GraphicRaycaster sees; the last drawn of the highest canvas)
// — and otherwise to the world's gestures. A touch that began on a widget stays with the UI
// until it lifts. Every handler component of the target node hears the event; drags and the
// wheel go to the nearest node that takes them (see PointerHandler). The frame's events are
// cleared at its end.
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

namespace gc {

class Canvas;
class Component;
class Graphic;
class Node;

class EventSystem {
public:
    // A press that moves this far (reference pixels) becomes a drag.
    static constexpr float kDragThreshold = 10;

    // Hooks the Input and EndOfFrame stages; later calls do nothing.
    static void Install();
    static void Process(const PointerEvent& e);
    // The topmost graphic that catches the pointer at a reference point, or null.
    static const Graphic* Raycast(Vec2 position);
    // Every graphic that catches the pointer at the point, topmost first (what lies under a
    // tutorial's highlight, for a click to pass through).
    static std::vector<const Graphic*> RaycastAll(Vec2 position);
    // True while a touch that began on a widget is held.
    static bool PointerOverUi() { return captured_; }
    // The node the last press on the UI went to (null once it is gone).
    static Node* Selected() { return selected_.Get(); }
    // The node under the pointer now (null over no widget).
    static Node* Hovered() { return hovered_.Get(); }
    static void Reset();

private:
    // Calls hit for every graphic that catches the pointer at position, in draw order.
    template <class F>
    static void VisitHits(Vec2 position, F&& hit);
    // The nearest node at or above the widget that has pointer handlers (the widget's own node
    // when none has), or null over no widget.
    static Node* HandlerNodeOf(const Graphic* hit);
    // The nearest node at or above from with a live handler for which wants(handler) holds.
    template <class P>
    static Node* NearestWith(Node* from, P&& wants);
    // Calls fn on every live pointer handler of the node.
    template <class F>
    static void Send(Node* target, F&& fn);

    static inline bool captured_ = false;
    static inline bool dragging_ = false;
    static inline Ref<Node> pressed_;
    static inline Ref<Node> dragTarget_;
    static inline Ref<Node> hovered_;
    static inline Ref<Node> selected_;
    static inline Vec2 pressPosition_{};
    static inline Vec2 lastPosition_{};
    // The canvases of the raycast under way, in draw order; its room is kept between events.
    static inline std::vector<const Canvas*> canvasOrder_;
};

} // namespace gc
