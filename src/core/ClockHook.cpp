#include "core/ClockHook.h"

void ClockHook::Add(const void* owner, std::function<void()> cb) {
    std::shared_ptr<Slot> slot;
    if (spare_.empty()) {
        slot = std::make_shared<Slot>();
    } else {
        slot = std::move(spare_.back());
        spare_.pop_back();
    }
    slot->cb = std::move(cb);
    slot->live = true;
    entries_.push_back({owner, std::move(slot)});
}

void ClockHook::Remove(const void* owner) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.owner != owner) {
            if (kept != i) entries_[kept] = std::move(e);
            ++kept;
            continue;
        }
        e.slot->live = false;
        if (e.slot.use_count() == 1) { // no walk holds it
            e.slot->cb = nullptr;
            spare_.push_back(std::move(e.slot));
        }
    }
    entries_.resize(kept);
}

void ClockHook::Invoke() {
    running_.Walk(entries_, [](const Entry& e) {
        if (e.slot->live) e.slot->cb();
    });
}

void ClockHook::Clear() {
    for (Entry& e : entries_) e.slot->live = false;
    entries_.clear();
}
