/*
 * Checks the texts made for numbers, times and node names, and a colour change that touches the
 * alpha alone. The number tests hand tables of value, index and expected text to ExpectTexts,
 * while the others compare single calls. The tests share no state and can run in any order.
 */
#include "core/SceneExtension.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// index is the second argument of ToNumString. For plain numbers it sets the most decimals shown,
// while values with a unit show up to two even at index 0, as 1234567 gives 1.23m.
struct NumCase {
    float value;
    int index;
    const char* text;
};

void ExpectTexts(std::initializer_list<NumCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(SceneExtension::ToNumString(c.value, c.index), c.text) << c.value << " index " << c.index;
}

TEST(SceneExtension, ToNumStringExamples) {
    // The unit is chosen before rounding, so 999999 is 999.999K and rounds to 1000K, not 1m. An
    // index of 7 still gives two decimals.
    ExpectTexts({
        {999, 0, "999"},   {1000, 0, "1K"},    {1500, 0, "1.5K"},   {1234567, 0, "1.23m"}, {12.5f, 1, "12.5"},
        {12.0f, 2, "12"},  {12.345f, 2, "12.35"}, {2.5f, 0, "3"},   {0, 0, "0"},           {1e9f, 0, "1b"},
        {1.5e12f, 0, "1.5t"}, {2.5e15f, 0, "2.5aa"},  {999999, 0, "1000K"}, {3.14159f, 7, "3.14"},
    });
    EXPECT_EQ(SceneExtension::ToNumString(1500, 0), "1.5K"); // the int form
    EXPECT_EQ(SceneExtension::units()[1], "K");
    // K, m, b and t take places 1 to 4, aa to az 5 to 30 and ba to bz 31 to 56.
    EXPECT_EQ(SceneExtension::units()[56], "bz");
}

// The texts the printf-based formatting gave, kept now that the digits come from std::to_chars:
// halves away from zero, the nudge at .005, the step into the units, negatives, the largest float.
TEST(SceneExtension, ToNumStringKeepsThePrintedTexts) {
    // The float 2.675f lies just below 2.675, hence 2.67 with two decimals. Negative values get no
    // unit, so -1234.5 stays written out.
    ExpectTexts({
        {0.5f, 0, "1"},         {-2.5f, 0, "-3"},       {-2.5f, 2, "-2.5"},     {0.125f, 1, "0.1"},
        {0.125f, 2, "0.13"},    {1.005f, 2, "1"},       {2.675f, 1, "2.7"},     {2.675f, 2, "2.67"},
        {99.995f, 2, "100"},    {999.4f, 0, "999"},     {999.5f, 0, "1000"},    {999.5f, 1, "999.5"},
        {999.96f, 1, "1000"},   {999.96f, 2, "999.96"}, {1004.9f, 2, "1K"},     {1234.5f, 0, "1.23K"},
        {9999.5f, 1, "10K"},    {123456.78f, 0, "123.46K"}, {16777216.0f, 2, "16.78m"}, {3.4e38f, 0, "340ah"},
        {-0.4f, 0, "0"},        {-0.4f, 1, "-0.4"},     {-0.6f, 0, "-1"},       {-1234.5f, 0, "-1235"},
        {-1234.5f, 2, "-1234.5"}, {0.045f, 1, "0"},     {0.045f, 2, "0.05"},    {12.25f, 1, "12.3"},
        {250.75f, 0, "251"},    {250.75f, 1, "250.8"},  {250.75f, 2, "250.75"},
    });
}

TEST(SceneExtension, GetTimeStrExamples) {
    EXPECT_EQ(SceneExtension::GetTimeStr(59, false), "00:59");
    EXPECT_EQ(SceneExtension::GetTimeStr(3725, false), "01:02:05");
    EXPECT_EQ(SceneExtension::GetTimeStr(86400 + 3600 + 61, false), "01:01:01:01");
    // Once there is a day, hours and minutes are shown even when they are zero.
    EXPECT_EQ(SceneExtension::GetTimeStr(86400 + 5, false), "01:00:00:05");
    // Fractions round to whole seconds before splitting, so a minute never shows 60 seconds.
    EXPECT_EQ(SceneExtension::GetTimeStr(59.6f, false), "01:00");
    EXPECT_EQ(SceneExtension::GetTimeStr(-3, false), "00:00");
    // With true the hours appear although they are zero.
    EXPECT_EQ(SceneExtension::GetTimeStr(5, true), "00:00:05");
}

TEST(SceneExtension, NewNodeName) {
    const int values[] = {0, 12};
    // The span covers just the first value, so 12 must not show up in the name.
    EXPECT_EQ(SceneExtension::NewNodeName("Root|MagicCube", std::span<const int>(values, 1)), "Root|MagicCube|0");
    EXPECT_EQ(SceneExtension::NewNodeName("Root", values), "Root|0|12");
    const std::string words[] = {"Study", "3"};
    EXPECT_EQ(SceneExtension::NewNodeName("Root", words), "Root|Study|3");
}

} // namespace

namespace {

// Stores a colour with three different channels, so a mixed-up or lost one shows in the
// comparison.
struct Swatch : gc::Colorable {
    gc::Color c{0.2f, 0.4f, 0.6f, 1};
    gc::Color GetColor() const override { return c; }
    void SetColor(gc::Color color) override { c = color; }
};

TEST(SceneExtension, SetColoraChangesOnlyTheAlpha) {
    Swatch s;
    SceneExtension::SetColora(&s, 0.25f);
    EXPECT_EQ(s.c, (gc::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    SceneExtension::SetColora(nullptr, 0.5f); // nothing to change
}

} // namespace
