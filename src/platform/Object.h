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

    // Looks up a live object by slot and generation; null when it has been destroyed.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();

protected:
    bool destroying_ = false;

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

} // namespace gc
