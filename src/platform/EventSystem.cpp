#include "platform/EventSystem.h"

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Graphic.h"
#include "platform/GraphicRaycaster.h"
#include "platform/Node.h"
#include "platform/PointerHandler.h"

#include <algorithm>

namespace gc {

namespace {

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

} // namespace

void EventSystem::Install() {
    static const bool installed = [] {
        Engine::Inst().AddStageHook(Engine::Stage::Input, [] {
            // A handler may push no events, but copy anyway: events are values of this frame.
            const std::vector<PointerEvent> events = Input::FrameEvents();
            for (const PointerEvent& e : events) Process(e);
        });
        Engine::Inst().AddStageHook(Engine::Stage::EndOfFrame, [] { Input::EndFrame(); });
        return true;
    }();
    (void)installed;
}

void EventSystem::Reset() {
    captured_ = dragging_ = false;
    pressed_.Reset();
    dragTarget_.Reset();
    hovered_.Reset();
    selected_.Reset();
}

template <class F>
void EventSystem::VisitHits(Vec2 position, F&& hit) {
    Canvas::InDrawOrder(canvasOrder_);
    for (const Canvas* canvas : canvasOrder_) {
        const GraphicRaycaster* caster = GraphicRaycaster::Of(*canvas->node());
        if (caster && !caster->enabled()) continue;
        canvas->Visit([&](const Node& n, const RectLayout& layout) {
            // The graphics are found by their marks, which is cheaper than learning whether the
            // point is inside; that is the same for all of the node's graphics, so it is learnt
            // once, at the first graphic that could catch the pointer.
            bool asked = false;
            for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
                const Graphic* g = Graphic::Of(n.ComponentAt(i));
                if (!g || !g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
                if (!asked && ((caster && !caster->Sees(n.Layer())) || !layout.Contains(position))) return;
                asked = true;
                hit(g);
            }
        });
    }
}

std::vector<const Graphic*> EventSystem::RaycastAll(Vec2 position) {
    std::vector<const Graphic*> hits;
    VisitHits(position, [&](const Graphic* g) { hits.push_back(g); });
    std::reverse(hits.begin(), hits.end()); // drawn last is on top
    return hits;
}

const Graphic* EventSystem::Raycast(Vec2 position) {
    // The last hit in draw order is on top; nothing is kept, so a pointer event allocates nothing.
    const Graphic* top = nullptr;
    VisitHits(position, [&](const Graphic* g) { top = g; });
    return top;
}

template <class P>
Node* EventSystem::NearestWith(Node* from, P&& wants) {
    for (Node* n = from; n; n = n->Parent())
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (auto* h = AsHandler(c); h && c->IsActiveAndEnabled() && wants(*h)) return n;
        }
    return nullptr;
}

Node* EventSystem::HandlerNodeOf(const Graphic* hit) {
    if (!hit) return nullptr;
    Node* n = NearestWith(hit->node(), [](PointerHandler&) { return true; });
    return n ? n : hit->node(); // a widget without a handler still takes the touch
}

template <class F>
void EventSystem::Send(Node* target, F&& fn) {
    if (!target) return;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (auto* h = AsHandler(c); h && c->IsActiveAndEnabled()) fn(*h);
    }
}

void EventSystem::Process(const PointerEvent& e) {
    const Graphic* hit = Raycast(e.position);
    Node* under = HandlerNodeOf(hit);
    // Hover: enter and exit as the widget under the pointer changes.
    if (under != hovered_.Get()) {
        const PointerEventData data{e.position, pressPosition_};
        Send(hovered_.Get(), [&](PointerHandler& h) { h.OnPointerExit(data); });
        hovered_ = under;
        Send(under, [&](PointerHandler& h) { h.OnPointerEnter(data); });
    }
    switch (e.type) {
    case PointerEvent::Type::Down:
        if (under) {
            captured_ = true;
            dragging_ = false;
            pressed_ = under;
            selected_ = under;
            dragTarget_ = NearestWith(hit->node(), [](PointerHandler& h) { return h.HandlesDrag(); });
            pressPosition_ = lastPosition_ = e.position;
            const PointerEventData data{e.position, pressPosition_};
            Send(under, [&](PointerHandler& h) { h.OnPointerDown(data); });
            return;
        }
        break;
    case PointerEvent::Type::Move:
        if (captured_) {
            const PointerEventData data{e.position, pressPosition_, e.position - lastPosition_};
            if (!dragging_ && dragTarget_ && (e.position - pressPosition_).Length() > kDragThreshold) {
                dragging_ = true;
                Send(dragTarget_.Get(), [&](PointerHandler& h) { h.OnBeginDrag(data); });
            }
            if (dragging_) Send(dragTarget_.Get(), [&](PointerHandler& h) { h.OnDrag(data); });
            lastPosition_ = e.position;
            return;
        }
        break;
    case PointerEvent::Type::Up:
        if (captured_) {
            captured_ = false;
            Node* pressed = pressed_.Get();
            pressed_.Reset();
            const PointerEventData data{e.position, pressPosition_, e.position - lastPosition_};
            Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
            if (dragging_) {
                // A drag ends where it is released; it is no click.
                dragging_ = false;
                Send(dragTarget_.Get(), [&](PointerHandler& h) { h.OnEndDrag(data); });
            } else if (pressed && pressed == under) {
                Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
            }
            dragTarget_.Reset();
            return;
        }
        break;
    case PointerEvent::Type::Scroll:
        if (hit) {
            const PointerEventData data{e.position, e.position, e.delta};
            Send(NearestWith(hit->node(), [](PointerHandler& h) { return h.HandlesScroll(); }),
                 [&](PointerHandler& h) { h.OnScroll(data); });
        }
        return;
    }
    Gestures::Feed(e);
}

} // namespace gc
