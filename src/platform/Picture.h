#pragma once
// A bitmap in memory (RGBA), the source of every texture: sprite files and text glyphs.
// Renderers make their own textures from it, keyed by its id, which is never reused.
#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace gc {

class Picture {
public:
    // Takes ownership of the surface (converted to RGBA when it is in another format).
    explicit Picture(SDL_Surface* surface);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    std::uint64_t Id() const { return id_; }
    SDL_Surface* Surface() const { return surface_; }
    // The same shape in plain white (alpha kept): what a flash toward white blends in.
    SDL_Surface* Silhouette() const;
    // The same picture desaturated (alpha kept): the grey look of a locked or disabled widget.
    SDL_Surface* Grey() const;

private:
    // A copy of the picture with every pixel changed by pixel, made once into cache.
    SDL_Surface* Variant(SDL_Surface*& cache, void (*pixel)(std::uint8_t* rgba)) const;

    SDL_Surface* surface_ = nullptr;
    mutable SDL_Surface* silhouette_ = nullptr;
    mutable SDL_Surface* grey_ = nullptr;
    std::uint64_t id_;
};

} // namespace gc
