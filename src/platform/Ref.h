#pragma once
// A safe, non-owning handle to a scene object. It reads as none once the object is destroyed,
// so the game may keep it across frames (a cached target, an open panel, ...).
#include "platform/Object.h"

namespace gc {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {
        if (object) {
            slot_ = object->SlotIndex();
            generation_ = object->Generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<const T*>(other.Get())) {}

    T* Get() const { return generation_ ? static_cast<T*>(Object::Resolve(slot_, generation_)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { slot_ = generation_ = 0; }
    // Whether this handle names the given live object (no lookup in the object table).
    bool Names(const T* object) const {
        return object && generation_ && slot_ == object->SlotIndex() && generation_ == object->Generation();
    }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0; // 0 never names a live object
};

} // namespace gc
