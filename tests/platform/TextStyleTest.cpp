#include "platform/Fonts.h"
#include "platform/RenderList.h"
#include "platform/ScaledPictures.h"
#include "platform/TextStyle.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// What a style draws in a box: every vertex and the picture of every command.
struct Drawn {
    std::vector<gc::RenderVertex> vertices;
    std::vector<const gc::Picture*> pictures;
};

Drawn Draw(const gc::TextStyle& style, gc::Vec2 box, gc::Color color = {1, 1, 1, 1}) {
    gc::RenderList list;
    style.Emit(list, gc::Affine2{}, {0, 0}, box, color);
    Drawn d{list.Vertices(), {}};
    for (const auto& cmd : list.Commands()) d.pictures.push_back(cmd.picture);
    return d;
}

void ExpectSame(const Drawn& kept, const Drawn& fresh, const std::string& what) {
    ASSERT_EQ(kept.vertices.size(), fresh.vertices.size()) << what;
    for (std::size_t i = 0; i < kept.vertices.size(); ++i) {
        EXPECT_EQ(kept.vertices[i].position, fresh.vertices[i].position) << what << ", vertex " << i;
        EXPECT_EQ(kept.vertices[i].color, fresh.vertices[i].color) << what << ", vertex " << i;
    }
    EXPECT_EQ(kept.pictures, fresh.pictures) << what;
}

// A style drawn every frame keeps its layout; after each change it must draw exactly what a
// style set up that way from the start draws.
TEST(TextStyle, AKeptLayoutFollowsEveryChangeThatShapesTheText) {
    ASSERT_FALSE(gc::Fonts::FontFile().empty()) << "a CJK font is needed (fonts-wqy-microhei)";
    struct Step {
        const char* what;
        std::function<void(gc::TextStyle&)> change;
        gc::Vec2 box;
        gc::Color color;
    };
    const gc::Color white{1, 1, 1, 1};
    const Step steps[] = {
        {"first text", [](gc::TextStyle& s) { s.text = "齿轮"; }, {400, 100}, white},
        {"new text", [](gc::TextStyle& s) { s.text = "齿轮战车 12"; }, {400, 100}, white},
        {"font size", [](gc::TextStyle& s) { s.fontSize = 48; }, {400, 100}, white},
        {"centred", [](gc::TextStyle& s) { s.hAlign = gc::TextLayout::HAlign::Center; }, {400, 100}, white},
        {"middle", [](gc::TextStyle& s) { s.vAlign = gc::TextLayout::VAlign::Middle; }, {400, 100}, white},
        {"box size", [](gc::TextStyle&) {}, {120, 300}, white},
        {"wrapping", [](gc::TextStyle& s) { s.wrap = true; }, {120, 300}, white},
        {"line spacing", [](gc::TextStyle& s) { s.lineSpacing = 1.5f; }, {120, 300}, white},
        {"outline", [](gc::TextStyle& s) { s.outline = 3; }, {120, 300}, white},
        {"colour tag", [](gc::TextStyle& s) { s.text = "<color=#ff0000>齿</color>轮"; }, {120, 300}, white},
        {"tags off", [](gc::TextStyle& s) { s.richText = false; }, {120, 300}, white},
        {"fading colour", [](gc::TextStyle& s) { s.richText = true; }, {120, 300}, {0.5f, 1, 1, 0.25f}},
        {"fonts reopened", [](gc::TextStyle&) { gc::Fonts::Reset(); }, {120, 300}, {0.5f, 1, 1, 0.25f}},
    };
    gc::TextStyle kept;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change(kept);
        Draw(kept, steps[i].box, steps[i].color); // drawn twice, as on two frames
        const Drawn again = Draw(kept, steps[i].box, steps[i].color);
        gc::TextStyle fresh;
        for (std::size_t k = 0; k <= i; ++k)
            if (k != std::size(steps) - 1) steps[k].change(fresh); // the fonts are reset once
        ExpectSame(again, Draw(fresh, steps[i].box, steps[i].color), steps[i].what);
    }
}

// Drawn at another scale than its font's (a canvas scaled with the window), every glyph is drawn
// from a copy of its picture at the size it covers, outline glyphs too.
TEST(TextStyle, GlyphsAreDrawnFromCopiesAtTheSizeTheyCover) {
    ASSERT_FALSE(gc::Fonts::FontFile().empty()) << "a CJK font is needed (fonts-wqy-microhei)";
    gc::TextStyle style;
    style.text = "齿轮 27";
    style.outline = 2;
    auto draw = [&](gc::RenderList& list) {
        gc::ScaledPictures::BeginFrame(false);
        list.Clear();
        list.SetPixelScale(0.5f);
        style.Emit(list, gc::Affine2::Scale({0.9f, 0.9f}), {0, 0}, {400, 100}, {1, 1, 1, 1});
    };
    gc::RenderList list;
    draw(list);
    draw(list); // the second frame at the same size
    const auto& v = list.Vertices();
    int quads = 0;
    for (const auto& cmd : list.Commands())
        for (std::uint32_t i = 0; i < cmd.indexCount; i += 6, ++quads) {
            const int first = list.Indices()[cmd.firstIndex + i];
            const gc::Vec2 w = v[first + 1].position - v[first].position, h = v[first + 3].position - v[first].position;
            EXPECT_NEAR(cmd.picture->Width(), w.Length() * 0.5f, 1) << "quad " << quads;
            EXPECT_NEAR(cmd.picture->Height(), h.Length() * 0.5f, 1) << "quad " << quads;
        }
    EXPECT_EQ(quads, 2 * 4) << "four glyphs, each with its outline";
}

} // namespace
