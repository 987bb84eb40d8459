#include "TestWorld.h"
#include "GoldenImage.h"
#include "platform/Engine.h"
#include "platform/Screen.h"

#include <string>

namespace {

class WidgetGallery : public TestWorld {};

// The gallery on the reference screen and on a shorter phone screen, where the canvas follows
// the height (1920 / 2340) and the wider layout stays centred.
TEST_F(WidgetGallery, MatchesItsGoldenImagesAtTwoScreenSizes) {
    for (const gc::Vec2 size : {gc::Vec2{1080, 2340}, gc::Vec2{1080, 1920}}) {
        ASSERT_TRUE(gc::Screen::SetSize(size));
        auto& scenes = gc::Engine::Inst().Scenes();
        ASSERT_TRUE(scenes.LoadScene("Widgets"));
        scenes.ApplyPendingLoad();
        Frames(3);
        const std::string name = "widgets_" + std::to_string(static_cast<int>(size.x)) + "x" +
                                 std::to_string(static_cast<int>(size.y)) + ".png";
        ASSERT_NO_FATAL_FAILURE(ExpectFrameMatchesGolden(name, static_cast<int>(size.y)));
    }
}

} // namespace
