#include "core/ClockHook.h"

void ClockHook::Add(const void* owner, std::function<void()> cb) {
    entries_.push_back({owner, std::make_shared<std::function<void()>>(std::move(cb)), std::make_shared<bool>(true)});
}

void ClockHook::Remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) {
        if (e.owner != owner) return false;
        *e.live = false;
        return true;
    });
}

void ClockHook::Invoke() {
    running_.Walk(entries_, [](const Entry& e) {
        if (*e.live) (*e.cb)();
    });
}

void ClockHook::Clear() {
    for (Entry& e : entries_) *e.live = false;
    entries_.clear();
}
