#include "platform/RoutineFrames.h"

#include <new>

namespace gc {

void* RoutineFrames::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* f = free_[c]) {
        free_[c] = f->next;
        return f;
    }
    return ::operator new(c * kGranule);
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    free_[c] = new (frame) FreeFrame{free_[c]};
}

} // namespace gc
