/*
 * Passes a click through to the target widget when a raycast at that point hits the widget or one
 * of its descendants, then runs the one-time callback.
 */
#include "tutorial/EventPermeate.h"

#include "platform/EventSystem.h"
#include "platform/Graphic.h"
#include "platform/Node.h"

#include <vector>

namespace {

bool IsAtOrBelow(const gc::Node* n, const gc::Node* top) {
    for (; n; n = n->Parent())
        if (n == top) return true;
    return false;
}

} // namespace

void EventPermeate::SetTarget(gc::Node* t, std::function<void()> action) {
    target = t;
    ClickCB = std::move(action);
}

void EventPermeate::OnPointerClick(const gc::PointerEventData& data) {
    gc::Node* t = target.Get();
    if (!t) return;
    for (const gc::Graphic* hit : gc::EventSystem::RaycastAll(data.position)) {
        // A hit on a picture inside the widget counts as the widget: its handlers sit on the
        // widget's own node.
        if (!IsAtOrBelow(hit->node(), t)) continue;
        // Collected before any is called, since a handler may change the widget's component list.
        std::vector<gc::PointerHandler*> handlers;
        for (std::size_t i = 0; i < t->ComponentCount(); ++i)
            if (auto* h = dynamic_cast<gc::PointerHandler*>(t->ComponentAt(i))) handlers.push_back(h);
        const gc::Ref<EventPermeate> self = this;
        for (gc::PointerHandler* h : handlers) h->OnPointerClick(data);
        // The click may have destroyed this layer, and its members must not be touched then.
        if (!self) return;
        // Moved out and cleared before the call, so that a callback that sets a new target keeps
        // its new action.
        if (std::function<void()> cb = std::move(ClickCB)) {
            ClickCB = nullptr;
            cb();
        }
        // Stops at the first match, so a widget with several pictures under the pointer is clicked
        // once.
        return;
    }
}
