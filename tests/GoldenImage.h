#pragma once
// Compares the current frame with a stored picture under tests/golden/. The frame is written to the
// temporary folder first; set GEARCAR_UPDATE_GOLDEN=1 to store it as the new picture after a deliberate
// change of the look. A frame that matches is removed; one that differs is kept for a look.
#include "platform/ImageCompare.h"
#include "platform/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// expectedHeight 0: the picture's height is not checked.
inline void ExpectFrameMatchesGolden(const std::string& name, int expectedHeight = 0) {
    const std::string golden = std::string(GEARCAR_SOURCE_DIR) + "/tests/golden/" + name;
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("gearcar_" + std::to_string(::getpid()) + "_" + name)).string();
    std::string error;
    ASSERT_TRUE(gc::Screenshot::Save(shot, &error)) << error;
    if (const char* update = std::getenv("GEARCAR_UPDATE_GOLDEN"); update && std::string(update) == "1")
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    const auto result = gc::ImageCompare::Compare(shot, golden, 24);
    ASSERT_TRUE(result.readable) << result.error;
    if (expectedHeight > 0) {
        EXPECT_EQ(result.height, expectedHeight);
    }
    EXPECT_LT(result.differingFraction, 0.005) << "the frame differs from " << golden << "; see " << shot;
    if (result.differingFraction < 0.005) std::filesystem::remove(shot);
}
