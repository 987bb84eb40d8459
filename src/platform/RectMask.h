#pragma once
// A rectangle mask: the node's rectangle cuts what its children (and its own graphics) draw,
// and the pointer hits them only inside it. Masks nest: the cut is the common part. It cuts
// to the upright screen box of the rectangle.
#include "platform/Component.h"

namespace gc {

class RectMask final : public Component {};

} // namespace gc
