/*
 * Builds an SDL surface, a software renderer drawing into it and a backend using that renderer,
 * each needing the one before. If a step fails backend_ stays empty, so Draw does nothing and
 * PixelScale gives 1.
 */
#include "platform/OffscreenTarget.h"

#include "platform/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace gc {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
        error_ = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return;
    }
    backend_ = std::make_unique<SdlRenderBackend>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    backend_.reset(); // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(const RenderList& list, Color background) {
    if (backend_) backend_->Draw(list, background);
}

float OffscreenTarget::PixelScale() const { return backend_ ? backend_->PixelScale() : 1; }

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) const {
    // Without a surface the constructor's message is passed on; callers wanting no message pass
    // null.
    if (!surface_) {
        if (error) *error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace gc
