#pragma once
// Places the characters of a text in a box: lines broken at "\n" and, when a wrap width is
// given, before the character that would pass it (after the last space of the line when there
// is one); lines aligned left, centred or right, the block at the top, middle or bottom.
// Coordinates are pixels of the font, y up.
#include "platform/Math.h"
#include "platform/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace gc {

struct PlacedGlyph {
    char32_t ch;
    Vec2 topLeft; // the top left corner of the character's line cell
    Color color;
    bool tagged = false; // the colour is a tag's (its alpha times the base's), not the base colour
};

class TextLayout {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    struct Options {
        int fontSize = 36;
        float lineSpacing = 1;
        float wrapWidth = 0; // 0: no wrapping
        HAlign h = HAlign::Left;
        VAlign v = VAlign::Top;
    };

    // A box of size 0 anchors the text at boxMin by the alignment (world labels).
    static std::vector<PlacedGlyph> Lay(const std::vector<TextRun>& runs, Color base, const Options& options,
                                        Vec2 boxMin, Vec2 boxSize);
    // UTF-8 to characters; a broken sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    // Characters to UTF-8 (values outside Unicode or surrogates are left out).
    static std::string Encode(std::u32string_view text);
};

} // namespace gc
