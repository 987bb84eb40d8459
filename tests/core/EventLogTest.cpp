// The local analytics event log: its bound over a long run, its damage report and its switch.
#include "TempDir.h"
#include "core/EventLog.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Gives 0 for a file that does not exist or cannot be read, since this file_size overload reports
// through ec instead of throwing. A missing file therefore passes any upper bound.
std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

TEST(EventLog, ALongRunStaysWithinTwiceTheFileBoundAndKeepsTheNewestEvents) {
    TempDir dir;
    const std::string current = dir.Path() + "/" + EventLog::kFileName;
    const std::string older = dir.Path() + "/" + EventLog::kOlderFileName;
    const int count = 20000; // several times what the two files hold
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(EventLog::AppendTo(dir.Path(), "levelstart", {{"number", std::to_string(i)}}));
        ASSERT_LE(SizeOf(current), EventLog::kMaxFileBytes);
    }
    EXPECT_LE(SizeOf(older), EventLog::kMaxFileBytes);
    // This lower bound shows that the older file was really written: an absent one has size 0 and
    // would pass the check above.
    EXPECT_GT(SizeOf(older), EventLog::kMaxFileBytes / 2);

    std::ostringstream out, err;
    EXPECT_EQ(EventLog::Print(dir.Path(), out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line, last;
    // -1 means no line read yet. The first number is taken as it comes, because the oldest events
    // are gone by then; after it each number must be exactly one higher, so a gap or a repeat
    // fails.
    int previous = -1;
    while (std::getline(lines, line)) { // older file first: the numbers only ever grow
        const int number = std::stoi(nlohmann::json::parse(line)["params"]["number"].get<std::string>());
        EXPECT_EQ(previous < 0 ? number : previous + 1, number);
        previous = number;
    }
    // The last number printed must be 19999, so the newest event survived.
    EXPECT_EQ(previous, count - 1);
}

TEST(EventLog, ADamagedLineIsNamedAndSkippedAndTheOtherEventsArePrinted) {
    TempDir dir;
    ASSERT_TRUE(EventLog::AppendTo(dir.Path(), "levelstart", {{"number", "1"}}));
    std::ofstream(dir.Path() + "/" + EventLog::kFileName, std::ios::app)
        << "{\"event\": \"levelend\", \"par\n"
        << "[1, 2]\n"
        << "{\"event\": \"x\", \"params\": {}, \"time\": \"soon\", \"run\": \"r\"}\n"
        << std::string(EventLog::kMaxLineBytes + 1, 'x') << "\n";
    ASSERT_TRUE(EventLog::AppendTo(dir.Path(), "levelend", {{"number", "1"}, {"result", "True"}}));

    std::ostringstream out, err;
    EXPECT_EQ(EventLog::Print(dir.Path(), out, err), 4);
    for (const char* where : {":2: damaged line skipped (not JSON)", ":3: damaged line skipped (not a JSON object)",
                              ":4: damaged line skipped (no game time)", ":5: damaged line skipped (longer than"})
        EXPECT_NE(err.str().find(where), std::string::npos) << where << "\n" << err.str();
    EXPECT_NE(out.str().find("\"levelstart\""), std::string::npos);
    EXPECT_NE(out.str().find("\"levelend\""), std::string::npos);
}

TEST(EventLog, TheSettingTurnsRecordingOff) {
    TempDir dir;
    // Append takes no folder, unlike AppendTo, so the user data folder has to point at the
    // temporary one first.
    ASSERT_TRUE(gc::Paths::SetUserDataDir(dir.Path()));
    gc::Settings::Set("analytics.log", false);
    EventLog::Append("levelstart", {{"number", "1"}});
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/" + EventLog::kFileName));
    gc::Settings::Set("analytics.log", true);
    EventLog::Append("levelstart", {{"number", "1"}});
    EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/" + EventLog::kFileName));
    // Settings are shared by the whole process; clearing them keeps this switch out of later
    // tests.
    gc::Settings::Clear();
}

} // namespace
