#include "TestWorld.h"
#include "platform/Engine.h"
#include "platform/ImageCompare.h"
#include "platform/Screen.h"
#include "platform/Screenshot.h"

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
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
        const std::string golden = std::string(GEARCAR_SOURCE_DIR) + "/tests/golden/" + name;
        const std::string shot = (std::filesystem::temp_directory_path() / ("gearcar_" + std::to_string(::getpid()) + "_" + name)).string();
        std::string error;
        ASSERT_TRUE(gc::Screenshot::Save(shot, &error)) << error;
        if (const char* update = std::getenv("GEARCAR_UPDATE_GOLDEN"); update && std::string(update) == "1")
            std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        const auto result = gc::ImageCompare::Compare(shot, golden, 24);
        ASSERT_TRUE(result.readable) << result.error;
        EXPECT_EQ(result.height, static_cast<int>(size.y));
        EXPECT_LT(result.differingFraction, 0.005) << "the frame differs from " << golden << "; see " << shot;
        if (result.differingFraction < 0.005) std::filesystem::remove(shot);
    }
}

} // namespace
