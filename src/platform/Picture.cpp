/*
 * Keeps one RGBA surface per picture, with a white and a grey copy made from it on first request.
 * Both copies come from Variant, which takes its pixels from Surface, and Surface runs the loader
 * once Release has let them go. The surfaces handed out stay the picture's own and may be freed by
 * the next Release.
 */
#include "platform/Picture.h"

#include "platform/Log.h"

#include <SDL.h>

#include <atomic>
#include <string>

namespace gc {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

// Consumes its argument: a surface in another format is freed even when the conversion fails, so
// callers must go on with the result alone.
SDL_Surface* Picture::ToRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

Picture::Picture(SDL_Surface* surface, Loader reload) : reload_(std::move(reload)), id_(nextId++) {
    surface_ = ToRgba(surface);
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Picture::~Picture() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
}

// One failure is final: reloadFailed_ keeps later calls from running the loader and logging again.
SDL_Surface* Picture::Surface() const {
    if (surface_ || !reload_ || reloadFailed_) return surface_;
    surface_ = ToRgba(reload_());
    // A file changed meanwhile to another size would no longer match the copies and textures made.
    if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    if (!surface_) {
        reloadFailed_ = true;
        Log::Error("a picture let go could not be made again at " + std::to_string(width_) + " × " +
                   std::to_string(height_) + "; it draws nothing from now on");
    }
    return surface_;
}

void Picture::Release() const {
    if (silhouette_) SDL_FreeSurface(silhouette_);
    if (grey_) SDL_FreeSurface(grey_);
    silhouette_ = grey_ = nullptr;
    // Without a loader the pixels stay, since nothing could bring them back.
    if (reload_ && surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

SDL_Surface* Picture::Variant(SDL_Surface*& cache, void (*pixel)(std::uint8_t* rgba)) const {
    if (cache) return cache;
    SDL_Surface* pixels = Surface();
    if (!pixels) return nullptr;
    // Converting to the format it already has gives a separate copy, so the original keeps its
    // colours.
    cache = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0);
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
        // The weights add up to 1000, so white stays 255; pure red gives 299 * 255 / 1000 = 76.
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(luma);
    });
}

} // namespace gc
