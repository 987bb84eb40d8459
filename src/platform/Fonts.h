#pragma once
// The game's font: the file named by the setting "text.font", else a CJK font found through
// fontconfig (WenQuanYi Micro Hei first), opened once and set to the pixel size and outline width
// of each use. Glyphs are rendered once per pixel size, outline width and character and kept, so
// changing numbers cost no new rendering.
#include "platform/Picture.h"
#include "platform/ScaledPictures.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace gc {

struct Glyph {
    std::unique_ptr<Picture> picture; // null for blanks
    int advance = 0;                  // pixels to the next character
    mutable ScaledPictures copies;    // the picture at the sizes it is drawn at
};

class Fonts {
public:
    static constexpr int kMaxPixelSize = 400;

    // The font file in use; empty (reported once) when no usable font exists.
    static const std::string& FontFile();
    // The glyph of a character at a pixel size with an outline width (0: none); null when no font.
    static const Glyph* GetGlyph(int pixelSize, int outline, char32_t ch);
    // Height of one line and the distance from its top to the baseline, in pixels.
    static int LineHeight(int pixelSize);
    static int Ascent(int pixelSize);
    // Closes the fonts and forgets every glyph (tests, a font setting change).
    static void Reset();
    // Goes up at every Reset: glyph pointers kept from an earlier one are gone.
    static std::uint64_t Generation() { return generation_; }
    static std::size_t GlyphCount();

private:
    struct State;
    static State& state();
    // The font set to a pixel size and outline width; null when there is none.
    static void* FontFor(int pixelSize, int outline);
    // A glyph's white pixels, or null.
    static SDL_Surface* RenderGlyph(int pixelSize, int outline, char32_t ch);
    // Line height and ascent of a pixel size, measured once.
    static const std::pair<int, int>& Metrics(int pixelSize);
    static inline std::uint64_t generation_ = 0;
};

} // namespace gc
