#pragma once
// The size of the screen the game draws and lays out on, in pixels of its frame (origin top
// left, y down): the 1080 × 2340 portrait reference unless a run or a test picks another (a
// 1080 × 1920 phone). Canvases lay out on it, cameras centre on it, backends scale it to their
// output, pointer events arrive in it.
#include "platform/Math.h"

namespace gc {

class Screen {
public:
    static constexpr Vec2 kReference{1080, 2340};

    static Vec2 Size() { return size_; }
    // Sizes below 1 pixel or above 16384 are refused (the size stays).
    static bool SetSize(Vec2 size) {
        if (!(size.x >= 1 && size.y >= 1 && size.x <= 16384 && size.y <= 16384)) return false;
        size_ = size;
        return true;
    }
    static void Reset() { size_ = kReference; }

private:
    static inline Vec2 size_ = kReference;
};

} // namespace gc
