#pragma once
// A picture asset found by resource path ("Icon/Gear/Gear_Lv_3" → assets/sprites/Icon/Gear/
// Gear_Lv_3.svg or .png). The file is read on first use, so runs that draw nothing never
// rasterise it (its size comes from the SVG's declaration). Art is authored at 100 pixels per world unit. Renderers draw it from copies
// scaled to the sizes they draw it at (PicFor).
#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/ScaledPictures.h"

#include <memory>
#include <optional>
#include <string>

namespace gc {

class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

    const std::string& Path() const { return path_; }
    const std::string& File() const { return file_; }
    // The bitmap, loaded on first call; null (with one error in the log) when the file is damaged.
    const Picture* Pic() const;
    // Size in pixels of the authored picture; an SVG's is read from its declaration, without
    // rasterising it (see SvgSize). Zero when the file cannot be read.
    Vec2 PixelSize() const;
    // Size in world units.
    Vec2 UnitSize() const { return PixelSize() * (1.0f / kPixelsPerUnit); }
    // The picture to draw when the whole of it covers (width, height) output pixels in the frame
    // being built: a copy scaled to that size (see ScaledPictures). Null when the file is damaged.
    const Picture* PicFor(Vec2 pixels) const;

private:
    std::string path_;
    std::string file_;
    mutable std::unique_ptr<Picture> picture_;
    mutable bool tried_ = false;
    mutable std::optional<Vec2> size_;
    mutable ScaledPictures copies_;
};

} // namespace gc
