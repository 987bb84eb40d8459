#include "platform/Picture.h"

#include <SDL.h>

#include <atomic>

namespace gc {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Picture::Picture(SDL_Surface* surface) : id_(nextId++) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    } else {
        surface_ = surface;
    }
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
    if (silhouette_) SDL_FreeSurface(silhouette_);
}

int Picture::Width() const { return surface_ ? surface_->w : 0; }
int Picture::Height() const { return surface_ ? surface_->h : 0; }

SDL_Surface* Picture::Silhouette() const {
    if (silhouette_ || !surface_) return silhouette_;
    silhouette_ = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!silhouette_) return nullptr;
    SDL_LockSurface(silhouette_);
    for (int y = 0; y < silhouette_->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(silhouette_->pixels) + y * silhouette_->pitch;
        for (int x = 0; x < silhouette_->w; ++x) {
            // RGBA32 is byte order R, G, B, A on every platform.
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
        }
    }
    SDL_UnlockSurface(silhouette_);
    return silhouette_;
}

} // namespace gc
