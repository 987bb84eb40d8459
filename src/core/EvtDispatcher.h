#pragma once
// The game's publish-subscribe hub. Listeners of one event run last-added first. A listener may
// add or remove listeners (itself included) while an event is delivered: every listener that was
// there when the event started and is still there when its turn comes runs exactly once, and
// listeners added meanwhile wait for the next event.
#include "core/EvtCallback.h"
#include "core/Events.h"

#include <array>
#include <memory>
#include <cstdint>
#include <optional>

class EvtDispatcher {
public:
    static void AddListener(Events evt, EvtCallback cb);
    static void Trigger(Events evt, const EvtParam& param = Empty());
    // Removes every copy of cb from the event's list.
    static void RemoveListener(Events evt, const EvtCallback& cb);
    // Drops the event's whole list.
    static void RemoveListener(Events evt);
    static void RemoveAllListener();
    static bool HasEvent(Events evt);
    static std::size_t ListenerCount(Events evt);
    // Listeners of every event together; a soak compares it across scene switches.
    static std::size_t TotalListenerCount();

    // The shared payload of events that carry none.
    static const EvtParam& Empty();

private:
    struct Entry {
        std::shared_ptr<const EvtCallback> cb; // shared, so a call survives changes to the list
        std::uint64_t serial; // grows with every add, so a list is always in serial order
    };
    using List = std::vector<Entry>;
    static inline std::uint64_t nextSerial_ = 1;
    static std::array<std::optional<List>, kEventCount>& evts();
    static std::optional<List>* Slot(Events evt);
};
