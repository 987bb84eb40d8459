#include "TempDir.h"
#include "TestWorld.h"
#include "platform/Settings.h"

#include <fstream>

namespace {

class SettingsTest : public TestWorld {
protected:
    std::string Write(const std::string& text) {
        const std::string path = tmp.Path() + "/settings.json";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempDir tmp;
};

// A value of the wrong type is named with its key and the type it should have, and the default
// is used in its place.
TEST_F(SettingsTest, AValueOfTheWrongTypeIsNamedAndTheDefaultUsed) {
    std::string error;
    ASSERT_TRUE(gc::Settings::MergeFile(Write(R"({"debug.isDebug": "yes", "text.font": 7, "volume": "loud"})"), true, &error))
        << error;
    EXPECT_FALSE(gc::Settings::GetBool("debug.isDebug", false));
    EXPECT_EQ(gc::Settings::GetString("text.font", "none"), "none");
    EXPECT_EQ(gc::Settings::GetNumber("volume", 0.5), 0.5);
    EXPECT_TRUE(Logged("debug.isDebug") && Logged("should be true or false"));
    EXPECT_TRUE(Logged("text.font") && Logged("should be a text"));
    EXPECT_TRUE(Logged("volume") && Logged("should be a number"));
}

// A file nested deeper than any setting needs is refused like a damaged one, whatever its depth.
TEST_F(SettingsTest, AFileNestedWithoutEndIsRefused) {
    for (const int depth : {40, 10000, 200000}) {
        const std::string text = R"({"a": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
        std::string error;
        EXPECT_FALSE(gc::Settings::MergeFile(Write(text), true, &error)) << depth;
        EXPECT_NE(error.find("nested"), std::string::npos) << error;
    }
}

} // namespace
