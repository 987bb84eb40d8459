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
    if (grey_) SDL_FreeSurface(grey_);
}

int Picture::Width() const { return surface_ ? surface_->w : 0; }
int Picture::Height() const { return surface_ ? surface_->h : 0; }

SDL_Surface* Picture::Variant(SDL_Surface*& cache, void (*pixel)(std::uint8_t* rgba)) const {
    if (cache || !surface_) return cache;
    cache = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!cache) return nullptr;
    SDL_LockSurface(cache);
    for (int y = 0; y < cache->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(cache->pixels) + y * cache->pitch;
        // RGBA32 is byte order R, G, B, A on every platform.
        for (int x = 0; x < cache->w; ++x) pixel(row + x * 4);
    }
    SDL_UnlockSurface(cache);
    return cache;
}

SDL_Surface* Picture::Silhouette() const {
    return Variant(silhouette_, [](std::uint8_t* p) { p[0] = p[1] = p[2] = 255; });
}

SDL_Surface* Picture::Grey() const {
    return Variant(grey_, [](std::uint8_t* p) {
        // Luma with the Rec. 601 weights, in whole numbers.
        const unsigned luma = (299u * p[0] + 587u * p[1] + 114u * p[2]) / 1000u;
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(luma);
    });
}

} // namespace gc
