/*
 * Begin and End bracket one frame; its allocations enter the mean only if the pool's count stayed
 * the same in between.
 */
#include "SteadyAllocations.h"

#include "AllocationCounter.h"
#include "platform/ObjectPool.h"

void SteadyAllocations::Begin() {
    made_ = gc::ObjectPool::MadeCount();
    allocations_ = AllocationCounter::Count();
}

void SteadyAllocations::End() {
    // Read first, so End's own work is not counted.
    const std::uint64_t now = AllocationCounter::Count();
    if (gc::ObjectPool::MadeCount() != made_) return;
    sum_ += now - allocations_;
    ++frames_;
}

double SteadyAllocations::PerFrame() const {
    return frames_ ? static_cast<double>(sum_) / static_cast<double>(frames_) : 0.0;
}
