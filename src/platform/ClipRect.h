#pragma once
// An upright screen rectangle that cuts what is drawn and hit (a UI mask), in the reference
// frame (y down).
#include "platform/Math.h"

#include <algorithm>

namespace gc {

struct ClipRect {
    Vec2 min, max;

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The common part (empty, min = max, when they do not meet).
    ClipRect Intersect(const ClipRect& o) const {
        ClipRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
        r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
        return r;
    }
};

} // namespace gc
