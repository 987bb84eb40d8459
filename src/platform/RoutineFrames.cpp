#include "platform/RoutineFrames.h"

#include <new>

namespace gc {

namespace {

// Under the address sanitizer every frame comes from the heap and goes back to it, so a routine
// used after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuse = false;
#else
constexpr bool kReuse = true;
#endif

} // namespace

void* RoutineFrames::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kReuse || c >= kClasses) return ::operator new(size);
    if (FreeFrame* f = free_[c]) {
        free_[c] = f->next;
        return f;
    }
    return ::operator new(c * kGranule);
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (!kReuse || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    free_[c] = new (frame) FreeFrame{free_[c]};
}

} // namespace gc
