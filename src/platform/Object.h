#pragma once
// Base of every scene object (nodes and components). Each object owns a slot in a
// generation-counted table, so handles to it (Ref<T>) can tell when it is gone.
#include <cstdint>
#include <vector>

namespace gc {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }
    // Whether Destroy() was called; the object stays valid until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Looks up a live object by slot and generation; null when it has been destroyed. Inline:
    // every handle's use asks it.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= slotCount_) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

protected:
    bool destroying_ = false;

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // The table of slots, kept for the whole process (objects destroyed at exit still release
    // theirs); slots_ and slotCount_ mirror its storage for Resolve.
    static std::vector<Slot>& Table();
    static inline const Slot* slots_ = nullptr;
    static inline std::size_t slotCount_ = 0;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

} // namespace gc
