#pragma once
// Where a frame's drawing goes: a window, an offscreen picture, or nowhere.
#include "platform/Math.h"

namespace gc {

class RenderList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Clears to the background colour and draws the list, scaled from the reference frame to
    // the output with bars where the aspect differs.
    virtual void Draw(const RenderList& list, Color background) = 0;
    // Shows the frame (a window); nothing elsewhere.
    virtual void Present() {}
    // Output pixels per reference pixel.
    virtual float PixelScale() const { return 1; }
};

} // namespace gc
