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

// A wrapped Chinese line neither ends with an opening mark nor starts with a closing one: the
// character before the break goes along to the next line. Three characters fit a line here.
TEST(TextLayout, WrappingKeepsPunctuationWithItsWords) {
    gc::TextLayout::Options o;
    o.fontSize = 40;
    o.wrapWidth = 3 * static_cast<float>(gc::Fonts::GetGlyph(40, 0, U'齿')->advance) + 1;
    const struct {
        const char* text;
        char32_t firstOfSecondLine;
    } cases[] = {
        {"齿轮战车", U'车'},   // no punctuation: a plain cut after three
        {"阅读《协议》", U'《'}, // "《" would end the first line
        {"齿轮战，车", U'战'},   // "，" would start the second line
        {"齿轮“《协议", U'“'},  // two opening marks move together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto g = Lay(c.text, o, {o.wrapWidth, 400});
        ASSERT_FALSE(g.empty());
        const auto second = std::find_if(g.begin(), g.end(), [&](const gc::PlacedGlyph& p) { return p.topLeft.y < g[0].topLeft.y; });
        ASSERT_NE(second, g.end()) << "the text did not wrap";
        EXPECT_EQ(second->ch, c.firstOfSecondLine);
        EXPECT_EQ(second->topLeft.x, 0);
    }
}

} // namespace
