#include "TempDir.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// However much is written, the log file and the one older file it keeps stay near their bound;
// a file already over it when the game starts is rotated at once.
TEST(Log, TheFileIsRotatedBySize) {
    TempDir tmp;
    const std::string path = tmp.Path() + "/gearcar.log";
    const std::string line(99, 'x'); // 100 bytes with its newline
    std::ofstream(path) << std::string(5000, 'o');
    ASSERT_TRUE(gc::Log::OpenFile(path, 1000));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::file_size(path + ".1"), 5000u);
    gc::Log::SetEchoToStderr(false);
    for (int i = 0; i < 10000; ++i) gc::Log::Info(line);
    gc::Log::SetEchoToStderr(true);
    gc::Log::Info("last");
    gc::Log::OpenFile("");
    EXPECT_LE(fs::file_size(path), 1100u);
    EXPECT_LE(fs::file_size(path + ".1"), 1100u);
    EXPECT_GT(fs::file_size(path + ".1"), 1000u);
    EXPECT_FALSE(fs::exists(path + ".2"));
}

} // namespace
