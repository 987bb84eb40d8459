#include "platform/Fonts.h"
#include "platform/TextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<gc::PlacedGlyph> Lay(const char* text, gc::TextLayout::Options o, gc::Vec2 size) {
    return gc::TextLayout::Lay({{text, std::nullopt}}, {}, o, {0, 0}, size);
}

TEST(TextLayout, LinesBreakWrapAndAlignInTheBox) {
    ASSERT_FALSE(gc::Fonts::FontFile().empty()) << "a CJK font is needed (fonts-wqy-microhei)";
    const float line = static_cast<float>(gc::Fonts::LineHeight(40));
    gc::TextLayout::Options o;
    o.fontSize = 40;

    // Two lines from the top left; the second one line lower.
    auto g = Lay("齿轮\n战车", o, {400, 200});
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].topLeft, (gc::Vec2{0, 200}));
    EXPECT_FLOAT_EQ(g[2].topLeft.y, 200 - line);
    EXPECT_FLOAT_EQ(g[2].topLeft.x, 0);

    // Centred both ways: the block's middle is the box's middle.
    o.h = gc::TextLayout::HAlign::Center;
    o.v = gc::TextLayout::VAlign::Middle;
    g = Lay("齿轮", o, {400, 200});
    const float width = 2 * static_cast<float>(gc::Fonts::GetGlyph(40, 0, U'齿')->advance);
    EXPECT_NEAR(g[0].topLeft.x, (400 - width) / 2, 1);
    EXPECT_NEAR(g[0].topLeft.y, 100 + line / 2, 0.01);

    // Wrapping: Chinese breaks between any characters, words after their last space.
    o = {};
    o.fontSize = 40;
    o.wrapWidth = 130;
    g = Lay("齿轮战车齿轮战车", o, {130, 400});
    float lowest = 400;
    for (const auto& p : g) {
        EXPECT_LE(p.topLeft.x + 40, 131) << "a character passes the wrap width";
        lowest = std::min(lowest, p.topLeft.y);
    }
    EXPECT_LT(lowest, 400 - line) << "the text wrapped onto more lines";
    o.wrapWidth = 200;
    g = Lay("gear car zombie", o, {200, 400});
    const auto z = std::find_if(g.begin(), g.end(), [](const gc::PlacedGlyph& p) { return p.ch == U'z'; });
    ASSERT_NE(z, g.end());
    EXPECT_EQ(z->topLeft, (gc::Vec2{0, 400 - line})) << "\"zombie\" moves whole to the second line";
    EXPECT_FLOAT_EQ(g.back().topLeft.y, 400 - line);
}

} // namespace
