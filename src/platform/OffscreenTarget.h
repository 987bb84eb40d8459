#pragma once
// A picture in memory drawn by SDL's software renderer: headless frames and screenshots.
#include "platform/RenderBackend.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace gc {

class SdlRenderBackend;

class OffscreenTarget final : public RenderBackend {
public:
    // A target of width × height pixels; Ok() tells whether it could be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget() override;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ok() const { return backend_ != nullptr; }
    const std::string& Error() const { return error_; }
    void Draw(const RenderList& list, Color background) override;
    float PixelScale() const override;
    // Writes the last drawn frame; false with a message on failure.
    bool SavePng(const std::string& path, std::string* error) const;
    SDL_Surface* Surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::string error_;
};

} // namespace gc
