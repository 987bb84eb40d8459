#pragma once
// The pixel size an SVG file declares on its <svg> element, read without rasterising it: what a
// layout needs from a picture that a headless run never draws. It answers the size SDL_image's
// rasteriser gives the picture: width and height in pixels, each taken from the viewBox when the
// attribute is missing, rounded up to whole pixels. A declaration it does not read the same way
// for certain (other units, percentages, no size at all, no <svg> element near the start) answers
// nothing, and the caller rasterises the file to learn its size.
#include "platform/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace gc {

class SvgSize {
public:
    // How much of the start of a file is searched for the <svg> element.
    static constexpr std::size_t kHeadBytes = 4096;

    static std::optional<Vec2> OfText(std::string_view text);
    static std::optional<Vec2> OfFile(const std::string& file);
};

} // namespace gc
