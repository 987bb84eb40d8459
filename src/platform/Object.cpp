#include "platform/Object.h"

namespace gc {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

SlotTable& Table() {
    // Never freed: objects destroyed at exit still release their slots.
    static SlotTable* table = new SlotTable;
    return *table;
}

} // namespace

Object::Object() {
    auto& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    Slot& s = t.slots[slot_];
    s.object = this;
    generation_ = ++s.generation;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation; // every handle to the old generation now reads as none
    t.free.push_back(slot_);
    --t.live;
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t Object::LiveCount() { return Table().live; }

} // namespace gc
