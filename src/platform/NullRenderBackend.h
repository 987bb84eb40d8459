#pragma once
// The backend of the fastest headless runs: it draws nothing.
#include "platform/RenderBackend.h"

namespace gc {

class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const RenderList&, Color) override {}
};

} // namespace gc
