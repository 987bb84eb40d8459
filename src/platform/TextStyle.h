#pragma once
// What UI texts and world texts share: the text with its colour tags, size, alignment,
// wrapping, an outline and a drop shadow, and the drawing of it all through the glyph cache.
// The text is parsed and laid out once per change of the text, a value that shapes it, the
// box's size or the fonts; each frame only maps the kept glyphs to the screen.
//
// Template values: "text", "fontSize" (pixels), "alignment" ("UpperLeft", "UpperCenter",
// "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
// "LowerRight"), "richText" (default true), "wrap", "lineSpacing", "outline" (pixels),
// "outlineColor", "shadowColor", "shadowOffset" [x, y] (pixels, y up; [0, 0]: no shadow).
#include "platform/Affine2.h"
#include "platform/Math.h"
#include "platform/TextLayout.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace gc {

class RenderList;
struct Glyph;

struct TextStyle {
    std::string text;
    int fontSize = 36;
    TextLayout::HAlign hAlign = TextLayout::HAlign::Left;
    TextLayout::VAlign vAlign = TextLayout::VAlign::Top;
    bool richText = true;
    bool wrap = false;
    float lineSpacing = 1;
    int outline = 0;
    Color outlineColor{0x2b / 255.0f, 0x1d / 255.0f, 0x14 / 255.0f, 1};
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{};

    void Load(const nlohmann::json& fields);
    // Draws the text in the box (font pixels, y up) mapped to the screen by toScreen.
    void Emit(RenderList& list, const Affine2& toScreen, Vec2 boxMin, Vec2 boxSize, Color color) const;

private:
    struct LaidGlyph {
        Vec2 topLeft; // in a box whose bottom left corner is at (0, 0)
        Color color;  // a colour tag's, when tagged
        bool tagged;
        const Glyph* fill;
        const Glyph* outlined; // null without an outline
    };
    // What the kept glyphs were laid out from.
    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        TextLayout::HAlign hAlign{};
        TextLayout::VAlign vAlign{};
        bool richText = false, wrap = false;
        float lineSpacing = 0;
        int outline = 0;
        Vec2 boxSize;
        std::uint64_t fonts = 0;
    };
    // The glyphs of the text in a box of that size, laid out again only when something changed.
    const std::vector<LaidGlyph>& Laid(Vec2 boxSize) const;

    mutable LayoutKey laidFrom_;
    mutable bool laid_ = false;
    mutable std::vector<LaidGlyph> glyphs_;
};

} // namespace gc
