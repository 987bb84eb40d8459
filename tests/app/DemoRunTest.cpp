/*
 * Starts the game headless from the command line and judges each run by its exit code, its error
 * output and the pictures it leaves in the test's save folder. One test compares two render paths,
 * the other asks for scenes that must be refused.
 */
#include "app/GameBinary.h"

#include "platform/ImageCompare.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The demo scene from the command line, headless, drawn both ways: only for the screenshot
// (null backend) and every frame offscreen; both pictures show the same frame.
TEST(DemoRun, HeadlessScreenshotDrawsTheSceneWithEitherBackend) {
    GameBinary game;
    const std::string nullShot = game.SaveDir() + "/null.png", offShot = game.SaveDir() + "/off.png";
    const std::string settings = game.SaveDir() + "/offscreen.json";
    // The only game setting that differs between the two runs; seed, scene and frame count are
    // shared, so the pictures can be compared exactly.
    std::ofstream(settings) << R"({"render.headless": "offscreen"})";
    const std::string common = "--headless --seed 3 --scene Demo --frames 30 --save-dir " + game.SaveDir();
    const GameRun a = game.Run(common + " --screenshot " + nullShot);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    const GameRun b = game.Run(common + " --settings " + settings + " --screenshot " + offShot);
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Without its first letter the word matches both "Error" and "error".
    EXPECT_EQ(a.err.find("rror"), std::string::npos) << a.err;
    const auto same = gc::ImageCompare::Compare(nullShot, offShot, 0);
    ASSERT_TRUE(same.readable) << same.error;
    EXPECT_EQ(same.width, 1080);
    EXPECT_EQ(same.differingFraction, 0);
}

TEST(DemoRun, UnknownSceneStopsWithAClearMessage) {
    GameBinary game;
    // The second name is a path ending in Demo, which must be refused like an unknown name.
    for (const char* scene : {"NoSuchScene", "../scenes/Demo"}) {
        const GameRun run = game.Run(std::string("--headless --frames 1 --scene ") + scene + " --save-dir " + game.SaveDir());
        EXPECT_EQ(run.exitCode, 1) << scene;
        EXPECT_NE(run.err.find("there is no scene"), std::string::npos) << run.err;
    }
}

} // namespace
