#include "platform/EventSystem.h"

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Gestures.h"
#include "platform/Graphic.h"
#include "platform/Node.h"
#include "platform/PointerHandler.h"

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
    captured_ = false;
    pressed_.Reset();
    hovered_.Reset();
}

const Graphic* EventSystem::Raycast(Vec2 position) {
    const Graphic* top = nullptr;
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        canvas->Visit([&](const Node& n, const RectLayout& layout) {
            for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
                const auto* g = dynamic_cast<const Graphic*>(n.ComponentAt(i));
                if (g && g->RaycastTarget() && g->IsActiveAndEnabled() && layout.Contains(position)) top = g;
            }
        });
    }
    return top;
}

Node* EventSystem::TargetAt(Vec2 position) {
    const Graphic* hit = Raycast(position);
    if (!hit) return nullptr;
    for (Node* n = hit->node(); n; n = n->Parent())
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (AsHandler(c) && c->IsActiveAndEnabled()) return n;
        }
    return hit->node(); // a widget without a handler still takes the touch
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
    Node* under = TargetAt(e.position);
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
            pressed_ = under;
            pressPosition_ = e.position;
            const PointerEventData data{e.position, pressPosition_};
            Send(under, [&](PointerHandler& h) { h.OnPointerDown(data); });
            return;
        }
        break;
    case PointerEvent::Type::Move:
        if (captured_) return;
        break;
    case PointerEvent::Type::Up:
        if (captured_) {
            captured_ = false;
            Node* pressed = pressed_.Get();
            pressed_.Reset();
            const PointerEventData data{e.position, pressPosition_};
            Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
            if (pressed && pressed == under) Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
            return;
        }
        break;
    }
    Gestures::Feed(e);
}

} // namespace gc
