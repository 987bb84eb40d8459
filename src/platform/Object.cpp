/*
 * Gives each object a slot in one shared table, reusing freed slots before growing it, and raises
 * the slot's generation at birth and at death so that old handles stop matching.
 */
#include "platform/Object.h"

namespace gc {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>; // never freed, like the table
    return *free;
}

std::size_t live = 0;

} // namespace

std::vector<Object::Slot>& Object::Table() {
    static auto* table = new std::vector<Slot>;
    return *table;
}

Object::Object() {
    auto& slots = Table();
    auto& free = FreeSlots();
    if (free.empty()) {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // Growing may move the storage, so the pointer and count that Resolve reads are refreshed
        // with it.
        slots_ = slots.data();
        slotCount_ = slots.size();
    } else {
        slot_ = free.back();
        free.pop_back();
    }
    Slot& s = slots[slot_];
    s.object = this;
    // A slot's first owner gets 1, its death makes that 2, and the next owner gets 3.
    generation_ = ++s.generation;
    ++live;
}

Object::~Object() {
    Slot& s = Table()[slot_];
    s.object = nullptr;
    ++s.generation; // every handle to the old generation now reads as none
    FreeSlots().push_back(slot_);
    --live;
}

std::size_t Object::LiveCount() { return live; }

} // namespace gc
