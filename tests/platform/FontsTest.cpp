#include "TempDir.h"
#include "TestWorld.h"
#include "platform/Fonts.h"
#include "platform/Settings.h"

#include <fstream>

namespace {

class FontsTest : public TestWorld {
protected:
    void TearDown() override {
        gc::Fonts::Reset(); // the next test finds its font afresh
        TestWorld::TearDown();
    }
    TempDir tmp;
};

// A text.font that names a file no font can be opened from leaves the text in the CJK font found
// through fontconfig, with a warning, instead of removing it.
TEST_F(FontsTest, AFontSettingThatIsNoFontFallsBackToTheCjkFont) {
    gc::Fonts::Reset();
    const std::string found = gc::Fonts::FontFile();
    ASSERT_FALSE(found.empty()) << "a CJK font is needed (fonts-wqy-microhei)";
    for (const std::string& bytes : {std::string("this is not a font at all"), std::string()}) {
        const std::string file = tmp.Path() + "/font.ttf";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        gc::Settings::Set("text.font", file);
        gc::Fonts::Reset();
        EXPECT_EQ(gc::Fonts::FontFile(), found) << bytes;
        EXPECT_NE(gc::Fonts::GetGlyph(40, 0, U'齿'), nullptr);
        EXPECT_TRUE(Logged("is not a usable font")) << bytes;
    }
}

} // namespace
