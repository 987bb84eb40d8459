#include "platform/Sprite.h"

#include "platform/Log.h"
#include "platform/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace gc {

namespace {

std::size_t BytesOf(const Picture& p) {
    return static_cast<std::size_t>(p.Width()) * static_cast<std::size_t>(p.Height()) * 4;
}

} // namespace

Sprite::Sprite(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

Sprite::~Sprite() {
    for (const Raster& r : rasters_) Sprites::RasterBytesFreed(BytesOf(*r.picture));
}

const Picture* Sprite::Pic() const {
    if (tried_) return picture_.get();
    tried_ = true;
    SDL_Surface* s = IMG_Load(file_.c_str());
    if (!s) {
        Log::Error("sprite \"" + path_ + "\" cannot be read from " + file_ + ": " + IMG_GetError());
        return nullptr;
    }
    picture_ = std::make_unique<Picture>(s);
    return picture_.get();
}

Vec2 Sprite::PixelSize() const {
    const Picture* p = Pic();
    return p ? Vec2{static_cast<float>(p->Width()), static_cast<float>(p->Height())} : Vec2{};
}

const Picture* Sprite::PicFor(Vec2 pixels) const {
    const Picture* authored = Pic();
    if (!authored || scaleFailed_) return authored;
    // Sizes past these (or not numbers) draw the authored picture scaled, as they always did.
    constexpr float kMaxSide = 4096, kMaxArea = 4096 * 1024;
    if (!(pixels.x >= 0.5f && pixels.y >= 0.5f && pixels.x <= kMaxSide && pixels.y <= kMaxSide &&
          pixels.x * pixels.y <= kMaxArea))
        return authored;
    const int w = std::max(1, static_cast<int>(std::lround(pixels.x)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels.y)));
    if (w == authored->Width() && h == authored->Height()) return authored;
    const std::uint64_t frame = Sprites::Frame();
    for (Raster& r : rasters_)
        if (r.w == w && r.h == h) {
            r.lastFrame = frame;
            return r.picture.get();
        }
    if (Settled(w, h))
        if (const Picture* made = AddRaster(w, h)) return made;
    // Meanwhile the picture closest in size is scaled.
    const Picture* closest = authored;
    auto distance = [&](const Picture& p) { return std::abs(p.Width() - w) + std::abs(p.Height() - h); };
    for (Raster& r : rasters_)
        if (distance(*r.picture) < distance(*closest)) closest = r.picture.get();
    for (Raster& r : rasters_)
        if (r.picture.get() == closest) r.lastFrame = frame;
    return closest;
}

bool Sprite::Settled(int w, int h) const {
    const std::uint64_t frame = Sprites::Frame();
    if (Sprites::OneOff()) return true;
    for (Request& q : requests_)
        if (q.w == w && q.h == h) {
            const bool running = q.frame + 1 == frame;
            if (q.frame != frame) q.frame = frame;
            return running;
        }
    // A small list: the oldest request gives way.
    constexpr std::size_t kMaxRequests = 4;
    if (requests_.size() < kMaxRequests) {
        requests_.push_back({w, h, frame});
    } else {
        *std::min_element(requests_.begin(), requests_.end(),
                          [](const Request& a, const Request& b) { return a.frame < b.frame; }) = {w, h, frame};
    }
    return false;
}

const Picture* Sprite::AddRaster(int w, int h) const {
    const std::uint64_t frame = Sprites::Frame();
    auto slot = rasters_.end();
    if (rasters_.size() >= kMaxRasters) {
        // The least recently drawn raster gives way, unless every one is in this frame's drawing.
        slot = std::min_element(rasters_.begin(), rasters_.end(),
                                [](const Raster& a, const Raster& b) { return a.lastFrame < b.lastFrame; });
        if (slot->lastFrame == frame) return nullptr;
    }
    // Sampled as the renderer samples when it scales (nearest), so the picture looks the same.
    SDL_Surface* source = picture_->Surface();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    if (!s || SDL_SoftStretch(source, nullptr, s, nullptr) != 0) {
        Log::Error("sprite \"" + path_ + "\" cannot be scaled to " + std::to_string(w) + " × " + std::to_string(h) +
                   ": " + SDL_GetError() + "; it is scaled as it is drawn");
        if (s) SDL_FreeSurface(s);
        scaleFailed_ = true; // reported once
        return nullptr;
    }
    auto picture = std::make_unique<Picture>(s);
    const Picture* made = picture.get();
    const std::size_t bytes = BytesOf(*made);
    if (slot != rasters_.end()) {
        Sprites::RasterBytesFreed(BytesOf(*slot->picture));
        *slot = {w, h, std::move(picture), frame};
    } else {
        rasters_.push_back({w, h, std::move(picture), frame});
    }
    std::erase_if(requests_, [&](const Request& q) { return q.w == w && q.h == h; });
    Sprites::RasterBytesAdded(bytes);
    return made;
}

std::size_t Sprite::DropIdleRasters() const {
    const std::uint64_t frame = Sprites::Frame();
    std::size_t freed = 0;
    std::erase_if(rasters_, [&](const Raster& r) {
        if (r.lastFrame + 1 >= frame) return false;
        freed += BytesOf(*r.picture);
        return true;
    });
    Sprites::RasterBytesFreed(freed);
    return freed;
}

} // namespace gc
