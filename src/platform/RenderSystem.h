#pragma once
// Draws the frame: the world renderers through the main camera, then the screen canvases on
// top in their sort order. It runs in the engine's Render stage and sends the frame to one
// backend: the window's, an offscreen picture, or the null backend (nothing is built at all).
// Screenshots always draw the current frame into a 1080 × 2340 picture, whatever the backend.
#include "platform/Math.h"
#include "platform/RenderBackend.h"

#include <memory>
#include <string>

namespace gc {

class RenderList;

class RenderSystem {
public:
    // Hooks the Render stage and installs the screenshot painter; later calls do nothing.
    static void Install();
    // Frames go to this backend, owned elsewhere (the window's); null: the null backend.
    static void UseBackend(RenderBackend* backend);
    // Frames go to an offscreen picture of this size, owned here.
    static bool UseOffscreen(int width, int height, std::string* error);
    static RenderBackend* Backend() { return current_; }

    // Builds the current frame's drawing for an output of pixelScale pixels per reference
    // pixel; oneOff: a frame drawn once (see ScaledPictures::BeginFrame).
    static void BuildFrame(RenderList& list, float pixelScale = 1, bool oneOff = true);
    static Color Background();
    // Draws the current frame into a width × height picture and writes it as PNG.
    static bool SavePng(const std::string& path, int width, int height, std::string* error);
    // Builds and draws one frame on the current backend (the Render stage does this).
    static void DrawFrame();

private:
    static inline RenderBackend* current_ = nullptr;
    static inline std::unique_ptr<RenderBackend> owned_;
};

} // namespace gc
