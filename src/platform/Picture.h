#pragma once
// A bitmap in memory (RGBA), the source of every texture: sprite files and text glyphs.
// Renderers make their own textures from it, keyed by its id, which is never reused. A sprite's
// picture lets its pixels go while only its scaled copies are drawn (the street's layers alone
// took 18 MB) and reads its file again when they are needed.
#include <cstdint>
#include <functional>
#include <memory>

struct SDL_Surface;

namespace gc {

class Picture {
public:
    // Makes the pixels again after Release (a sprite reads its file); null when it cannot.
    using Loader = std::function<SDL_Surface*()>;

    // Takes ownership of the surface (converted to RGBA when it is in another format). A picture
    // with a loader may let its pixels go while only copies of it are drawn.
    explicit Picture(SDL_Surface* surface, Loader reload = nullptr);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The size it was made at (kept while the pixels are let go).
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint64_t Id() const { return id_; }
    // The pixels, made again first when they were let go; null when that fails (said once in the log).
    SDL_Surface* Surface() const;
    // The same shape in plain white (alpha kept): what a flash toward white blends in.
    SDL_Surface* Silhouette() const;
    // The same picture desaturated (alpha kept): the grey look of a locked or disabled widget.
    SDL_Surface* Grey() const;
    // Lets the variants go, and the pixels too when they can be made again (a loader was given);
    // textures already made from them stay valid.
    void Release() const;

private:
    // A copy of the picture with every pixel changed by pixel, made once into cache.
    SDL_Surface* Variant(SDL_Surface*& cache, void (*pixel)(std::uint8_t* rgba)) const;
    static SDL_Surface* ToRgba(SDL_Surface* surface);

    mutable SDL_Surface* surface_ = nullptr;
    mutable SDL_Surface* silhouette_ = nullptr;
    mutable SDL_Surface* grey_ = nullptr;
    Loader reload_;
    mutable bool reloadFailed_ = false;
    int width_ = 0, height_ = 0;
    std::uint64_t id_;
};

} // namespace gc
