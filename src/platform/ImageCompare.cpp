/*
 * Loads two pictures into one common pixel format and reports the share of pixels that differ. A
 * file that fails to load or convert, or a size mismatch, returns early with the error set and the
 * result's defaults, so the differing share stays at 1.
 */
#include "platform/ImageCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace gc {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr LoadRgba(const std::string& file, std::string& error) {
    SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) {
        error = "cannot read " + file + ": " + IMG_GetError();
        return nullptr;
    }
    // One byte order for both pictures lets Compare walk plain bytes, four to a pixel, whatever
    // format the files had.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) error = "cannot convert " + file + ": " + SDL_GetError();
    return rgba;
}

} // namespace

ImageCompare::Result ImageCompare::Compare(const std::string& fileA, const std::string& fileB, int tolerance) {
    Result r;
    SurfacePtr a = LoadRgba(fileA, r.error);
    if (!a) return r;
    SurfacePtr b = LoadRgba(fileB, r.error);
    if (!b) return r;
    if (a->w != b->w || a->h != b->h) {
        r.error = "sizes differ: " + std::to_string(a->w) + "×" + std::to_string(a->h) + " and " +
                  std::to_string(b->w) + "×" + std::to_string(b->h);
        return r;
    }
    r.readable = true;
    r.width = a->w;
    r.height = a->h;
    long long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows may carry padding bytes, so they are stepped by each surface's own pitch.
        const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            // The break counts a pixel once; with tolerance 3, channels 10 and 13 still match.
            for (int c = 0; c < 4; ++c)
                if (std::abs(ra[x + c] - rb[x + c]) > tolerance) {
                    ++differing;
                    break;
                }
        }
    }
    r.differingFraction = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
    return r;
}

} // namespace gc
