#pragma once
// Where routines keep their coroutine frames: freed frames wait in a list per size class and are
// handed out again, so a routine started per use (a fuse, a flight, an effect's timer) takes
// nothing from the heap once as many of its size have run at once before. Routines run on the
// main thread only, and so do these lists. Frames larger than the largest class go to the heap,
// and so do all frames in a build with the address sanitizer.
#include <cstddef>

namespace gc {

class RoutineFrames {
public:
    static void* Take(std::size_t size);
    // size is the size the frame was taken with.
    static void Give(void* frame, std::size_t size) noexcept;

private:
    static constexpr std::size_t kGranule = 64, kClasses = 32; // classes of 64 bytes up to 2 KiB
    struct FreeFrame {
        FreeFrame* next;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
    static inline FreeFrame* free_[kClasses] = {};
};

} // namespace gc
