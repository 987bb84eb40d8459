#pragma once
// Copies of one picture scaled to the sizes it is drawn at. The software renderer copies a
// picture drawn at its own size several times faster than it scales one at every draw, so sprites
// and glyphs are drawn from such copies. A copy is sampled nearest, as the renderer samples when
// it scales, so it looks like the picture drawn scaled.
//
// The rules: the first size asked for gets its copy at once; a further size gets one once it has
// been asked for in two frames running, so a size that changes every frame (a scale tween, a
// camera zoom) makes nothing more and draws the closest copy (or the picture) scaled; a one-off
// frame (a screenshot) makes its copies at once. Up to
// kMaxCopies are kept per picture; a new size replaces the copy drawn longest ago, never one
// drawn in the current frame. Every kIdleFrames frames the copies not drawn in that time are
// dropped (a scene left behind keeps none), and past kMaxBytes for all copies, every copy not
// drawn in the current or the previous frame. Sizes past kMaxSide pixels a side, or kMaxArea pixels, draw
// the picture itself scaled.
//
// A copy's pixels are made again from its source when they were let go (the backends let them go
// once they hold a texture), and a source drawn from a copy lets its own pixels go (when it can
// make them again, as a sprite can from its file).
#include "platform/Math.h"
#include "platform/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace gc {

class ScaledPictures {
public:
    static constexpr std::size_t kMaxCopies = 4;
    static constexpr std::uint64_t kIdleFrames = 120;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    static constexpr float kMaxSide = 4096, kMaxArea = 4096 * 1024;

    ScaledPictures() = default;
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // A rectangle of a picture's pixels.
    struct Part {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Part&) const = default;
    };

    // The picture to draw source at (width, height) output pixels in the frame being built;
    // what names the source (a resource path) in the one error a failed scaling reports.
    const Picture* For(const Picture& source, Vec2 pixels, const std::string& what);
    // The same for a part of source (a piece of a sliced image): a copy of just that part, or
    // source itself (to be drawn with the part's texture coordinates) while there is none. A
    // call with another source or part than the last forgets the copies of the last.
    const Picture* For(const Picture& source, Part part, Vec2 pixels, const std::string& what);
    // Forgets the copies not drawn in the last idleFrames frames (1: the current or the previous
    // frame); returns the bytes freed.
    std::size_t DropIdle(std::uint64_t idleFrames = 1);

    // Called before each frame is built. oneOff: a frame drawn once, which makes every copy it
    // needs at once. Drops the idle copies every kIdleFrames frames.
    static void BeginFrame(bool oneOff);
    // The bytes of every copy alive.
    static std::size_t Bytes() { return bytes_; }

private:
    struct Copy {
        int w = 0, h = 0;
        std::unique_ptr<Picture> picture;
        std::uint64_t lastFrame = 0;
    };
    struct Request {
        int w = 0, h = 0;
        std::uint64_t frame = 0;
    };
    // For without letting the source's pixels go.
    const Picture* Choose(const Picture& source, Part part, Vec2 pixels, const std::string& what);
    // Whether a copy of w × h is to be made now, noting the request otherwise.
    bool Settled(int w, int h);
    const Picture* Make(const Picture& source, Part part, int w, int h, const std::string& what);
    // The part of source stretched to w × h, or null.
    static SDL_Surface* Stretch(const Picture& source, Part part, int w, int h);
    void Forget(const Copy& copy);

    std::vector<Copy> copies_;
    std::vector<Request> requests_;
    std::uint64_t sourceId_ = 0; // the picture and part the copies are of
    // The source as of the last call, alive through the frame that call built: a copy that let its
    // pixels go makes them again from it.
    const Picture* source_ = nullptr;
    Part part_;
    bool failed_ = false;
    bool listed_ = false;

    static std::vector<ScaledPictures*>& all();
    static inline std::uint64_t frame_ = 1;
    static inline bool oneOff_ = true;
    static inline std::size_t bytes_ = 0;
};

} // namespace gc
