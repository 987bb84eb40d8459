#include "platform/TextStyle.h"

#include "platform/Fonts.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/RenderList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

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

void TextStyle::Emit(RenderList& list, const Affine2& toScreen, Vec2 boxMin, Vec2 boxSize, Color color) const {
    if (text.empty() || color.a <= 0) return;
    const std::vector<TextRun> runs = richText ? RichText::Parse(text) : std::vector<TextRun>{{text, std::nullopt}};
    TextLayout::Options options{fontSize, lineSpacing, wrap ? boxSize.x : 0, hAlign, vAlign};
    const std::vector<PlacedGlyph> glyphs = TextLayout::Lay(runs, color, options, boxMin, boxSize);
    // One pass of every glyph: a width of outline, an offset, and a colour (none: each glyph's own).
    auto pass = [&](int outlineWidth, Vec2 offset, const Color* passColor) {
        for (const PlacedGlyph& pg : glyphs) {
            const Glyph* g = Fonts::GetGlyph(fontSize, outlineWidth, pg.ch);
            if (!g || !g->picture) continue;
            const float w = static_cast<float>(g->picture->Width()), h = static_cast<float>(g->picture->Height());
            const Vec2 tl = pg.topLeft + offset + Vec2{-static_cast<float>(outlineWidth), static_cast<float>(outlineWidth)};
            const Vec2 corners[4] = {toScreen.Apply(tl), toScreen.Apply({tl.x + w, tl.y}),
                                     toScreen.Apply({tl.x + w, tl.y - h}), toScreen.Apply({tl.x, tl.y - h})};
            static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            Color c = passColor ? *passColor : pg.color;
            if (passColor) c.a *= pg.color.a;
            list.Quad(g->picture.get(), corners, kUvs, c);
        }
    };
    if (shadowOffset.x != 0 || shadowOffset.y != 0) pass(outline, shadowOffset, &shadowColor);
    if (outline > 0) pass(outline, {}, &outlineColor);
    pass(0, {}, nullptr);
}

} // namespace gc
