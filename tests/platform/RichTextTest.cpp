/*
 * Runs tag parsing and UTF-8 decoding over literal inputs. A run pairs text with an optional
 * colour, nullopt outside any tag, and a tag that does not parse stays in the text as written.
 */
#include "platform/RichText.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr gc::Color kRed{1, 0, 0, 1};
// The bytes of #ff9a1f divided by 255, so 0x9a (154) is about 0.604. Two cases use it, one with
// upper-case and one with lower-case digits.
constexpr gc::Color kOrange{1, 0x9a / 255.0f, 0x1f / 255.0f, 1};

TEST(RichText, ColorTagsBecomeRunsAndBadMarkupStaysText) {
    struct Case {
        const char* text;
        std::vector<gc::TextRun> runs;
    };
    const Case cases[] = {
        {"金币", {{"金币", std::nullopt}}},
        {"获得<color=#ff0000>100</color>金币", {{"获得", std::nullopt}, {"100", kRed}, {"金币", std::nullopt}}},
        {"<color=#FF9A1F>演示</color>", {{"演示", kOrange}}},
        {"<color=#ff000080>半</color>", {{"半", gc::Color{1, 0, 0, 128 / 255.0f}}}},
        {"<color=#ff0000>a<color=#ff9a1f>b</color>c</color>d",
         {{"a", kRed}, {"b", kOrange}, {"c", kRed}, {"d", std::nullopt}}},
        {"<color=#ff0000>open to the end", {{"open to the end", kRed}}},
        {"stray</color> close", {{"stray</color> close", std::nullopt}}},
        {"<color=#ff00>short</color>", {{"<color=#ff00>short</color>", std::nullopt}}},
        {"<color=red>named</color>", {{"<color=red>named</color>", std::nullopt}}},
        {"<color=#ff0000", {{"<color=#ff0000", std::nullopt}}},
        {"a < b > c", {{"a < b > c", std::nullopt}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(gc::RichText::Parse(c.text), c.runs) << c.text;
    EXPECT_EQ(gc::RichText::Strip("剩余<color=#ff0000>3</color>次"), "剩余3次");
}

// Each byte of a character cut short gives its own U+FFFD: the two bytes here are the first two of
// the three in 齿. A bad byte does not swallow the x after it.
TEST(RichText, BrokenUtf8DecodesToReplacementCharacters) {
    EXPECT_EQ(gc::TextLayout::Decode("齿a"), U"齿a");
    EXPECT_EQ(gc::TextLayout::Decode("\xE9\xBD"), U"\uFFFD\uFFFD"); // cut short
    EXPECT_EQ(gc::TextLayout::Decode("\xFFx"), U"\uFFFDx");
}

} // namespace
