/*
 * Loads a text's style and draws it as quads, one per glyph and pass. Emit gets its glyphs from
 * Laid, which keeps the last layout and redoes it when a value it depends on changes. Colour and
 * box position are left out of that layout and applied at drawing, so fading or moving a text
 * costs no new layout.
 */
#include "platform/TextStyle.h"

#include "platform/Fonts.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/RenderList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

// The table positions are cast straight to the enums, so both must keep the same order:
// "MiddleRight" is row 1, column 2. Without a match h and v stay as they were.
bool ParseAlignment(const std::string& name, TextLayout::HAlign& h, TextLayout::VAlign& v) {
    static const char* kV[] = {"Upper", "Middle", "Lower"};
    static const char* kH[] = {"Left", "Center", "Right"};
    for (int vi = 0; vi < 3; ++vi)
        for (int hi = 0; hi < 3; ++hi)
            if (name == std::string(kV[vi]) + kH[hi]) {
                v = static_cast<TextLayout::VAlign>(vi);
                h = static_cast<TextLayout::HAlign>(hi);
                return true;
            }
    return false;
}

} // namespace

void TextStyle::Load(const nlohmann::json& fields) {
    JsonFields::Read(fields, "text", text);
    JsonFields::Read(fields, "fontSize", fontSize);
    fontSize = std::clamp(fontSize, 1, Fonts::kMaxPixelSize);
    std::string alignment;
    JsonFields::Read(fields, "alignment", alignment);
    // An unknown name leaves the earlier alignment in place.
    if (!alignment.empty() && !ParseAlignment(alignment, hAlign, vAlign))
        Log::Warning("text alignment \"" + alignment + "\" is unknown (UpperLeft … LowerRight)");
    JsonFields::Read(fields, "richText", richText);
    JsonFields::Read(fields, "wrap", wrap);
    JsonFields::Read(fields, "lineSpacing", lineSpacing);
    JsonFields::Read(fields, "outline", outline);
    outline = std::clamp(outline, 0, 32);
    JsonFields::Read(fields, "outlineColor", outlineColor);
    JsonFields::Read(fields, "shadowColor", shadowColor);
    JsonFields::Read(fields, "shadowOffset", shadowOffset);
}

const std::vector<TextStyle::LaidGlyph>& TextStyle::Laid(Vec2 boxSize) const {
    // A new field that affects the layout has to join this comparison and the copy below, or old
    // glyphs would go on being drawn. The font generation is included because the glyph pointers
    // kept here come from Fonts.
    const bool same = laid_ && laidFrom_.text == text && laidFrom_.fontSize == fontSize &&
                      laidFrom_.hAlign == hAlign && laidFrom_.vAlign == vAlign && laidFrom_.richText == richText &&
                      laidFrom_.wrap == wrap && laidFrom_.lineSpacing == lineSpacing && laidFrom_.outline == outline &&
                      laidFrom_.boxSize == boxSize && laidFrom_.fonts == Fonts::Generation();
    if (same) return glyphs_;
    laidFrom_ = {text, fontSize, hAlign, vAlign, richText, wrap, lineSpacing, outline, boxSize, Fonts::Generation()};
    laid_ = true;
    glyphs_.clear();
    const std::vector<TextRun> runs = richText ? RichText::Parse(text) : std::vector<TextRun>{{text, std::nullopt}};
    const TextLayout::Options options{fontSize, lineSpacing, wrap ? boxSize.x : 0, hAlign, vAlign};
    // Laid in opaque white at the origin: a tagged colour then keeps its own alpha, which Emit
    // multiplies by the text's current one.
    for (const PlacedGlyph& pg : TextLayout::Lay(runs, {1, 1, 1, 1}, options, {}, boxSize))
        glyphs_.push_back({pg.topLeft, pg.color, pg.tagged, Fonts::GetGlyph(fontSize, 0, pg.ch),
                           outline > 0 ? Fonts::GetGlyph(fontSize, outline, pg.ch) : nullptr});
    return glyphs_;
}

void TextStyle::Emit(RenderList& list, const Affine2& toScreen, Vec2 boxMin, Vec2 boxSize, Color color) const {
    if (text.empty() || color.a <= 0) return;
    const std::vector<LaidGlyph>& glyphs = Laid(boxSize);
    // Output pixels per font pixel, along the text's lines and across them.
    const Vec2 origin = toScreen.Apply({0, 0});
    // Lengths of the transformed unit axes, so a rotation does not change them: doubled and turned
    // by 90 degrees still gives 2.
    const Vec2 scale = Vec2{(toScreen.Apply({1, 0}) - origin).Length(), (toScreen.Apply({0, 1}) - origin).Length()} *
                       list.PixelScale();
    static const std::string kGlyph = "glyph";
    // One pass of every glyph: a width of outline, an offset, and a colour (none: each glyph's own).
    auto pass = [&](int outlineWidth, Vec2 offset, const Color* passColor) {
        for (const LaidGlyph& lg : glyphs) {
            const Glyph* g = outlineWidth > 0 ? lg.outlined : lg.fill;
            if (!g || !g->picture) continue;
            const float w = static_cast<float>(g->picture->Width()), h = static_cast<float>(g->picture->Height());
            // The picture of an outlined glyph starts further out by the outline's width, left and
            // up: with width 3, a glyph at (10, 50) is placed at (7, 53).
            const Vec2 tl = boxMin + lg.topLeft + offset +
                            Vec2{-static_cast<float>(outlineWidth), static_cast<float>(outlineWidth)};
            const Vec2 corners[4] = {toScreen.Apply(tl), toScreen.Apply({tl.x + w, tl.y}),
                                     toScreen.Apply({tl.x + w, tl.y - h}), toScreen.Apply({tl.x, tl.y - h})};
            static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const Color own = lg.tagged ? Color{lg.color.r, lg.color.g, lg.color.b, lg.color.a * color.a} : color;
            Color c = passColor ? *passColor : own;
            // Shadow and outline fade with the glyph: a shadow alpha of 0.5 on text of alpha 0.4
            // gives 0.2.
            if (passColor) c.a *= own.a;
            list.Quad(g->copies.For(*g->picture, {w * scale.x, h * scale.y}, kGlyph), corners, kUvs, c);
        }
    };
    // Emitted from back to front: shadow, outline, then fill. The shadow takes the outline's
    // width, so it matches the outlined shape, and an offset of zero draws none.
    if (shadowOffset.x != 0 || shadowOffset.y != 0) pass(outline, shadowOffset, &shadowColor);
    if (outline > 0) pass(outline, {}, &outlineColor);
    pass(0, {}, nullptr);
}

} // namespace gc
