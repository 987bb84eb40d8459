#pragma once
// What UI texts and world texts share: the text with its colour tags, size, alignment,
// wrapping, an outline and a drop shadow, and the drawing of it all through the glyph cache.
//
// Template values: "text", "fontSize" (pixels), "alignment" ("UpperLeft", "UpperCenter",
// "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
// "LowerRight"), "richText" (default true), "wrap", "lineSpacing", "outline" (pixels),
// "outlineColor", "shadowColor", "shadowOffset" [x, y] (pixels, y up; [0, 0]: no shadow).
#include "platform/Affine2.h"
#include "platform/Math.h"
#include "platform/TextLayout.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gc {

class RenderList;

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
};

} // namespace gc
