/*
 * Keeps one optional listener list per event in a static table and delivers an event by calling
 * its listeners from the highest serial down. The per-event methods find their list through Slot,
 * which answers null for a value outside the table; they then do nothing or report no listeners.
 */
#include "core/EvtDispatcher.h"

#include "platform/Log.h"

#include <algorithm>

std::array<std::optional<EvtDispatcher::List>, kEventCount>& EvtDispatcher::evts() {
    static std::array<std::optional<List>, kEventCount> table;
    return table;
}

std::optional<EvtDispatcher::List>* EvtDispatcher::Slot(Events evt) {
    const int i = static_cast<int>(evt);
    return i >= 0 && i < kEventCount ? &evts()[i] : nullptr;
}

const EvtParam& EvtDispatcher::Empty() {
    static const EvtParam empty;
    return empty;
}

void EvtDispatcher::AddListener(Events evt, EvtCallback cb) {
    auto* slot = Slot(evt);
    if (!slot) return;
    if (!*slot) slot->emplace();
    (*slot)->push_back({std::make_shared<const EvtCallback>(std::move(cb)), nextSerial_++});
}

void EvtDispatcher::Trigger(Events evt, const EvtParam& param) {
    auto* slot = Slot(evt);
    if (!slot || !*slot) return;
    // Walk down by serial rather than by index, so removals and additions made by a listener
    // neither skip nor repeat anybody.
    std::uint64_t bound = nextSerial_;
    for (;;) {
        // Checked on each turn, since the listener just called may have dropped the whole list.
        if (!*slot) return;
        const List& list = **slot;
        auto it = std::lower_bound(list.begin(), list.end(), bound,
                                   [](const Entry& e, std::uint64_t b) { return e.serial < b; });
        if (it == list.begin()) return;
        --it;
        // Lowered before the call, so the next search starts below this entry. With serials 3, 5
        // and 8, the listener 8 runs first; if it removes 5 and adds 9, the next one found is 3.
        bound = it->serial;
        const std::shared_ptr<const EvtCallback> cb = it->cb;
        if (!*cb) {
            gc::Log::Error("evt is NULL!!");
            continue;
        }
        (*cb)(param);
    }
}

void EvtDispatcher::RemoveListener(Events evt, const EvtCallback& cb) {
    auto* slot = Slot(evt);
    if (!slot || !*slot) return;
    // Equality compares identity, not the callable, so a freshly built callback with the same key
    // matches. A list emptied this way stays in its slot, and HasEvent still answers true.
    std::erase_if(**slot, [&](const Entry& e) { return *e.cb == cb; });
}

void EvtDispatcher::RemoveListener(Events evt) {
    if (auto* slot = Slot(evt)) slot->reset();
}

void EvtDispatcher::RemoveAllListener() {
    for (auto& slot : evts()) slot.reset();
}

bool EvtDispatcher::HasEvent(Events evt) {
    auto* slot = Slot(evt);
    return slot && slot->has_value();
}

std::size_t EvtDispatcher::TotalListenerCount() {
    std::size_t n = 0;
    for (const auto& list : evts())
        if (list) n += list->size();
    return n;
}

std::size_t EvtDispatcher::ListenerCount(Events evt) {
    auto* slot = Slot(evt);
    return slot && *slot ? (*slot)->size() : 0;
}
