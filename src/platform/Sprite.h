#pragma once
// A picture asset found by resource path ("Icon/Gear/Gear_Lv_3" → assets/sprites/Icon/Gear/
// Gear_Lv_3.svg or .png). The file is read on first use, so runs that draw nothing never
// rasterise it. Art is authored at 100 pixels per world unit.
//
// The picture is also kept scaled to the sizes it is drawn at, so the renderer copies its
// pixels instead of scaling a large picture down at every draw (see PicFor).
#include "platform/Math.h"
#include "platform/Picture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gc {

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;
    // Scaled rasters kept per sprite besides the authored one; the least recently drawn goes first.
    static constexpr std::size_t kMaxRasters = 4;

    Sprite(std::string path, std::string file);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& File() const { return file_; }
    // The bitmap at its authored size, loaded on first call; null (with one error in the log)
    // when the file is damaged.
    const Picture* Pic() const;
    // Size in pixels of the authored picture.
    Vec2 PixelSize() const;
    // Size in world units.
    Vec2 UnitSize() const { return PixelSize() * (1.0f / kPixelsPerUnit); }

    // The picture to draw when the whole of it covers pixels (width, height) of the output in
    // the frame being built (Sprites::BeginFrame): the authored picture scaled once to that size,
    // sampled as the renderer would sample it, so it looks the same. A size without a raster
    // gets one once it has been asked for in two frames running (or at once in a one-off frame,
    // such as a screenshot), so a size that changes every frame (a scale tween, a zoom) makes
    // nothing meanwhile and draws the raster closest in size. Null when the file is damaged.
    const Picture* PicFor(Vec2 pixels) const;
    // Forgets the rasters not drawn in the current or the previous frame (Sprites counts the
    // bytes); returns the bytes freed.
    std::size_t DropIdleRasters() const;

private:
    struct Raster {
        int w = 0, h = 0; // the size asked for
        std::unique_ptr<Picture> picture;
        std::uint64_t lastFrame = 0;
    };
    struct Request {
        int w = 0, h = 0;
        std::uint64_t frame = 0;
    };
    // Whether a raster of w × h is to be made now, noting the request otherwise.
    bool Settled(int w, int h) const;
    const Picture* AddRaster(int w, int h) const;

    std::string path_;
    std::string file_;
    mutable std::unique_ptr<Picture> picture_;
    mutable bool tried_ = false;
    mutable bool scaleFailed_ = false;
    mutable std::vector<Raster> rasters_;
    mutable std::vector<Request> requests_;
};

} // namespace gc
