#pragma once
// The heap allocations of the steady frames of a run: frames in which no pool had to make a new
// instance (more pooled objects alive at once than ever before is growth, not a frame's cost).
#include <cstddef>
#include <cstdint>

class SteadyAllocations {
public:
    void Begin();
    void End();
    std::size_t Frames() const { return frames_; }
    // Allocations per steady frame (0 when there was none).
    double PerFrame() const;

private:
    std::uint64_t allocations_ = 0, made_ = 0, sum_ = 0;
    std::size_t frames_ = 0;
};
