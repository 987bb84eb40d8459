#include "core/SceneExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneExtension, ToNumStringExamples) {
    struct Case {
        float value;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {999, 0, "999"},   {1000, 0, "1K"},    {1500, 0, "1.5K"},   {1234567, 0, "1.23m"}, {12.5f, 1, "12.5"},
        {12.0f, 2, "12"},  {12.345f, 2, "12.35"}, {2.5f, 0, "3"},   {0, 0, "0"},           {1e9f, 0, "1b"},
        {1.5e12f, 0, "1.5t"}, {2.5e15f, 0, "2.5aa"},  {999999, 0, "1000K"}, {3.14159f, 7, "3.14"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneExtension::ToNumString(c.value, c.index), c.text) << c.value << " index " << c.index;
    EXPECT_EQ(SceneExtension::ToNumString(1500, 0), "1.5K"); // the int form
    EXPECT_EQ(SceneExtension::units()[1], "K");
    EXPECT_EQ(SceneExtension::units()[56], "bz");
}

TEST(SceneExtension, GetTimeStrExamples) {
    EXPECT_EQ(SceneExtension::GetTimeStr(59, false), "00:59");
    EXPECT_EQ(SceneExtension::GetTimeStr(3725, false), "01:02:05");
    EXPECT_EQ(SceneExtension::GetTimeStr(86400 + 3600 + 61, false), "01:01:01:01");
    EXPECT_EQ(SceneExtension::GetTimeStr(86400 + 5, false), "01:00:00:05");
    // Fractions round to whole seconds before splitting, so a minute never shows 60 seconds.
    EXPECT_EQ(SceneExtension::GetTimeStr(59.6f, false), "01:00");
    EXPECT_EQ(SceneExtension::GetTimeStr(-3, false), "00:00");
    EXPECT_EQ(SceneExtension::GetTimeStr(5, true), "00:00:05");
}

TEST(SceneExtension, NewNodeName) {
    const int values[] = {0, 12};
    EXPECT_EQ(SceneExtension::NewNodeName("Root|MagicCube", std::span<const int>(values, 1)), "Root|MagicCube|0");
    EXPECT_EQ(SceneExtension::NewNodeName("Root", values), "Root|0|12");
    const std::string words[] = {"Study", "3"};
    EXPECT_EQ(SceneExtension::NewNodeName("Root", words), "Root|Study|3");
}

} // namespace

namespace {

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
