/*
 * Keeps callbacks in reusable slots so that the list can change while it runs. Add takes a spare
 * slot or makes one, Remove and Clear hand slots to Drop, and Invoke walks the entries and then
 * frees what was dropped meanwhile.
 */
#include "core/ClockHook.h"

void ClockHook::Add(const void* owner, std::function<void()> cb) {
    Slot* slot;
    if (spare_.empty()) {
        slots_.push_back(std::make_unique<Slot>());
        slot = slots_.back().get();
    } else {
        slot = spare_.back();
        spare_.pop_back();
    }
    slot->cb = std::move(cb);
    slot->live = true;
    entries_.push_back({owner, slot});
}

void ClockHook::Drop(Slot* slot) {
    slot->live = false;
    if (running_ > 0) {
        retired_.push_back(slot);
        return;
    }
    slot->cb = nullptr;
    spare_.push_back(slot);
}

void ClockHook::Remove(const void* owner) {
    // Compacts the list in place, which keeps the remaining callbacks in the order they were
    // added.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        if (e.owner == owner) {
            Drop(e.slot);
            continue;
        }
        entries_[kept++] = e;
    }
    entries_.resize(kept);
}

void ClockHook::Invoke() {
    ++running_;
    walk_.Walk(entries_, [](const Entry& e) {
        if (e.slot->live) e.slot->cb();
    });
    // A nested run leaves the retired slots alone, because the outer run may still hold pointers
    // to them.
    if (--running_ > 0) return;
    for (Slot* slot : retired_) {
        slot->cb = nullptr;
        spare_.push_back(slot);
    }
    retired_.clear();
}

void ClockHook::Clear() {
    for (const Entry& e : entries_) Drop(e.slot);
    entries_.clear();
}
