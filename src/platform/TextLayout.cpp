/*
 * Converts between UTF-8 and code points and sets text runs into positioned glyphs. Lay first
 * splits the decoded runs into lines of cells with their advances, then breaks lines that pass the
 * wrap width, and last aligns the block and its lines in the box. Advances and line height come
 * from Fonts at the requested size.
 */
#include "platform/TextLayout.h"

#include "platform/Fonts.h"

namespace gc {

namespace {

// Punctuation that a line may not start with (it closes what stands before it) …
bool ClosesText(char32_t ch) {
    return std::u32string_view(U"，。、；：？！）》」』”’】〉…—·,.;:?!)]}%").find(ch) != std::u32string_view::npos;
}

// … and punctuation that a line may not end with (it opens what follows).
bool OpensText(char32_t ch) { return std::u32string_view(U"（《「『“‘【〈([{").find(ch) != std::u32string_view::npos; }

} // namespace

std::u32string TextLayout::Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, and each adds six bits. C3 A9
        // has one: 0x03 shifted left by six, with 0x29 added, is U+00E9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t ch = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) ok = false;
            ch = (ch << 6) | (c & 0x3F);
        }
        // Only one byte is skipped after a failure, so a good character behind a broken one
        // survives: E4 41 gives U+FFFD and then "A".
        if (!ok || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(ch);
        i += extra + 1;
    }
    return out;
}

std::string TextLayout::Encode(std::u32string_view text) {
    std::string out;
    for (const char32_t ch : text) {
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) continue;
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else if (ch < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else if (ch < 0x10000) {
            // U+4E2D splits into 4, 0x38 and 0x2D and becomes E4 B8 AD.
            out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return out;
}

std::vector<PlacedGlyph> TextLayout::Lay(const std::vector<TextRun>& runs, Color base, const Options& o,
                                         Vec2 boxMin, Vec2 boxSize) {
    struct Cell {
        char32_t ch;
        Color color;
        bool tagged;
        int advance;
    };
    // Starting with one line means that even an empty text has the height of a line.
    std::vector<std::vector<Cell>> lines(1);
    for (const TextRun& run : runs) {
        const Color color = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} : base;
        for (char32_t ch : Decode(run.text)) {
            if (ch == U'\n') {
                lines.emplace_back();
                continue;
            }
            if (ch == U'\r') continue;
            const Glyph* g = Fonts::GetGlyph(o.fontSize, 0, ch);
            // A single character without a glyph empties the whole result.
            if (!g) return {};
            lines.back().push_back({ch, color, run.color.has_value(), g->advance});
        }
    }
    if (o.wrapWidth > 0) {
        std::vector<std::vector<Cell>> wrapped;
        for (auto& line : lines) {
            std::vector<Cell> current;
            float width = 0;
            for (const Cell& c : line) {
                // A space does not start a new line but hangs past the width. An empty line takes
                // its first character however wide it is, so the loop gets on even when the width
                // is smaller than a glyph.
                if (!current.empty() && width + static_cast<float>(c.advance) > o.wrapWidth && c.ch != U' ') {
                    std::size_t cut = current.size();
                    for (std::size_t k = current.size(); k-- > 0;)
                        if (current[k].ch == U' ') {
                            // The space stays on the line it ends. At width 50 with advances of
                            // 10, the "e" of "ab cdef" would reach 60, so "ab " is cut off and
                            // "cd" moves down with width 20.
                            cut = k + 1;
                            break;
                        }
                    // Between Chinese characters the cut moves back while the next line would start
                    // with closing punctuation or this one end with opening punctuation, as long as
                    // a character stays on the line.
                    if (cut == current.size())
                        while (cut > 1 && (OpensText(current[cut - 1].ch) ||
                                           ClosesText(cut < current.size() ? current[cut].ch : c.ch)))
                            --cut;
                    wrapped.emplace_back(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(cut));
                    current.erase(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(cut));
                    width = 0;
                    for (const Cell& k : current) width += static_cast<float>(k.advance);
                }
                current.push_back(c);
                width += static_cast<float>(c.advance);
            }
            // Pushed even when empty, so blank lines keep their height.
            wrapped.push_back(std::move(current));
        }
        lines = std::move(wrapped);
    }
    const float lineHeight = static_cast<float>(Fonts::LineHeight(o.fontSize)) * o.lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = boxMin.y + boxSize.y; // VAlign::Top
    // With y up, a block 40 high in a box 100 high starts at 70 and ends at 30, leaving 30 on both
    // sides. In a box of size 0 the block is centred on boxMin.
    if (o.v == VAlign::Middle) top = boxMin.y + (boxSize.y + blockHeight) / 2;
    if (o.v == VAlign::Bottom) top = boxMin.y + blockHeight;
    std::vector<PlacedGlyph> placed;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        float width = 0;
        for (const Cell& c : lines[li]) width += static_cast<float>(c.advance);
        float x = boxMin.x;
        if (o.h == HAlign::Center) x = boxMin.x + (boxSize.x - width) / 2;
        if (o.h == HAlign::Right) x = boxMin.x + boxSize.x - width;
        const float y = top - lineHeight * static_cast<float>(li);
        for (const Cell& c : lines[li]) {
            // Spaces give no glyph but still move x, so the result can be shorter than the text.
            if (c.ch != U' ') placed.push_back({c.ch, {x, y}, c.color, c.tagged});
            x += static_cast<float>(c.advance);
        }
    }
    return placed;
}

} // namespace gc
