#include "platform/ScaledPictures.h"

#include "platform/FreedMemory.h"
#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gc {

namespace {

std::size_t BytesOf(const Picture& p) {
    return static_cast<std::size_t>(p.Width()) * static_cast<std::size_t>(p.Height()) * 4;
}

} // namespace

std::vector<ScaledPictures*>& ScaledPictures::all() {
    // Never freed: the sprite and glyph caches that own copies are destroyed at exit, after it.
    static auto* list = new std::vector<ScaledPictures*>;
    return *list;
}

ScaledPictures::~ScaledPictures() {
    for (const Copy& c : copies_) bytes_ -= BytesOf(*c.picture);
    if (listed_) std::erase(all(), this);
}

void ScaledPictures::BeginFrame(bool oneOff) {
    ++frame_;
    oneOff_ = oneOff;
    if (frame_ % kIdleFrames != 0) return;
    std::size_t freed = 0;
    for (ScaledPictures* p : all()) freed += p->DropIdle(kIdleFrames);
    if (freed) FreedMemory::Return();
}

const Picture* ScaledPictures::For(const Picture& source, Vec2 pixels, const std::string& what) {
    return For(source, {0, 0, source.Width(), source.Height()}, pixels, what);
}

const Picture* ScaledPictures::For(const Picture& source, Part part, Vec2 pixels, const std::string& what) {
    const Picture* drawn = Choose(source, part, pixels, what);
    // Drawn from a copy, the source's pixels wait until another size is asked for.
    if (drawn != &source) source.Release();
    return drawn;
}

const Picture* ScaledPictures::Choose(const Picture& source, Part part, Vec2 pixels, const std::string& what) {
    source_ = &source;
    if (source.Id() != sourceId_ || !(part == part_)) {
        for (const Copy& c : copies_) Forget(c);
        copies_.clear();
        requests_.clear();
        sourceId_ = source.Id();
        part_ = part;
    }
    if (failed_ || part.w <= 0 || part.h <= 0) return &source;
    if (!(pixels.x >= 1 && pixels.y >= 1 && pixels.x <= kMaxSide && pixels.y <= kMaxSide &&
          pixels.x * pixels.y <= kMaxArea))
        return &source; // also when not a number
    // Whole pixels as the renderer counts them (it cuts a drawn size down to whole pixels).
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    if (w == part.w && h == part.h) return &source;
    for (Copy& c : copies_)
        if (c.w == w && c.h == h) {
            c.lastFrame = frame_;
            return c.picture.get();
        }
    // The first copy is made at once: drawn scaled, the picture itself would need a texture of
    // its full size (the street's layers 18 MB) for the frame or two until its size holds.
    if (Settled(w, h) || copies_.empty())
        if (const Picture* made = Make(source, part, w, h, what)) return made;
    // Meanwhile the closest picture is scaled.
    auto distance = [&](int pw, int ph) { return std::abs(pw - w) + std::abs(ph - h); };
    Copy* closest = nullptr;
    for (Copy& c : copies_)
        if (distance(c.w, c.h) < (closest ? distance(closest->w, closest->h) : distance(part.w, part.h))) closest = &c;
    if (!closest) return &source;
    closest->lastFrame = frame_;
    return closest->picture.get();
}

bool ScaledPictures::Settled(int w, int h) {
    if (oneOff_) return true;
    for (Request& q : requests_)
        if (q.w == w && q.h == h) {
            const bool running = q.frame + 1 == frame_;
            q.frame = frame_;
            return running;
        }
    // A short list: the oldest request gives way.
    constexpr std::size_t kMaxRequests = 4;
    if (requests_.size() < kMaxRequests) {
        requests_.push_back({w, h, frame_});
    } else {
        *std::min_element(requests_.begin(), requests_.end(),
                          [](const Request& a, const Request& b) { return a.frame < b.frame; }) = {w, h, frame_};
    }
    return false;
}

const Picture* ScaledPictures::Make(const Picture& source, Part part, int w, int h, const std::string& what) {
    auto slot = copies_.end();
    if (copies_.size() >= kMaxCopies) {
        slot = std::min_element(copies_.begin(), copies_.end(),
                                [](const Copy& a, const Copy& b) { return a.lastFrame < b.lastFrame; });
        if (slot->lastFrame == frame_) return nullptr; // every copy is in this frame's drawing
    }
    SDL_Surface* s = Stretch(source, part, w, h);
    if (!s) {
        Log::Error("the picture \"" + what + "\" cannot be scaled to " + std::to_string(w) + " × " + std::to_string(h) + ": " +
                   SDL_GetError() + "; it is scaled as it is drawn");
        failed_ = true; // reported once
        return nullptr;
    }
    // The copies go with this object, so the copy's loader never outlives it.
    auto picture = std::make_unique<Picture>(s, [this, part, w, h] { return source_ ? Stretch(*source_, part, w, h) : nullptr; });
    const Picture* made = picture.get();
    if (slot != copies_.end()) {
        Forget(*slot);
        *slot = {w, h, std::move(picture), frame_};
    } else {
        copies_.push_back({w, h, std::move(picture), frame_});
    }
    std::erase_if(requests_, [&](const Request& q) { return q.w == w && q.h == h; });
    if (!listed_) {
        all().push_back(this);
        listed_ = true;
    }
    bytes_ += BytesOf(*made);
    if (bytes_ > kMaxBytes)
        for (ScaledPictures* p : all()) p->DropIdle();
    return made;
}

SDL_Surface* ScaledPictures::Stretch(const Picture& source, Part part, int w, int h) {
    SDL_Surface* from = source.Surface();
    SDL_Surface* s = from ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, from->format->format) : nullptr;
    SDL_Rect rect{part.x, part.y, part.w, part.h};
    if (s && SDL_SoftStretch(from, &rect, s, nullptr) == 0) return s;
    if (s) SDL_FreeSurface(s);
    return nullptr;
}

void ScaledPictures::Forget(const Copy& copy) { bytes_ -= BytesOf(*copy.picture); }

std::size_t ScaledPictures::DropIdle(std::uint64_t idleFrames) {
    std::size_t freed = 0;
    std::erase_if(copies_, [&](const Copy& c) {
        if (c.lastFrame + idleFrames >= frame_) return false;
        freed += BytesOf(*c.picture);
        Forget(c);
        return true;
    });
    return freed;
}

} // namespace gc
