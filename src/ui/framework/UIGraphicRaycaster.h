#pragma once
// The ray caster each panel gets from UIRoot: the engine's, with the blocking mask settable as
// one whole number.
#include "platform/GraphicRaycaster.h"

class UIGraphicRaycaster : public gc::GraphicRaycaster {
public:
    void SetLayerMask(int mask) { gc::GraphicRaycaster::SetLayerMask(static_cast<std::uint32_t>(mask)); }
};
