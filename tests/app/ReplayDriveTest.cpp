/*
 * Replays recorded runs with the real binary and checks the verdict it prints and its exit code: 0
 * for a match, 2 for arguments that do not go together, 3 for a recording it refuses and 4 for a
 * run that differs. The fixture records one won level before the first test; the tests replay that
 * file, write changed copies beside it or make recordings of their own. The replays pass no save
 * folder, as the state to start from is in the recording. The shared file must stay unchanged,
 * since later tests read it.
 */
#include "app/GameBinary.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The result line a replay prints.
nlohmann::json Result(const GameRun& run) {
    // back() on an empty vector is undefined, so a run that printed no answer gives a null value
    // instead.
    const auto answers = Answers(run.out);
    return answers.empty() ? nlohmann::json() : answers.back();
}

// The first level won from a new save (tests/fixtures/first_level_win.jsonl, the session of
// BattleDrive.ANewPlayerWinsTheFirstLevel, which tools/battle/record_first_level.py re-records),
// recorded once for the whole suite.
class ReplayDrive : public ::testing::Test {
protected:
    // The game object lives only for this function and takes its save folder with it; the
    // recording survives because it lies in dir_.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        GameBinary game;
        const std::string session = ReadText(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/first_level_win.jsonl");
        const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir() + " --record " + Recording(), session);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto answers = Answers(run.out);
        ASSERT_FALSE(answers.empty());
        // Without this check a level that is now lost would still be recorded and replayed, and
        // the tests below would no longer cover a win.
        ASSERT_EQ(answers.back()["value"], true) << "the recorded session no longer wins the level";
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Recording() { return dir_->Path() + "/first_level.replay"; }
    static std::string Dir() { return dir_->Path(); }
    // The recording's text with its first line (the header) changed by edit; only the header
    // (and its newline) when the rest is not kept.
    static std::string EditedHeader(const std::function<void(nlohmann::json&)>& edit, bool keepRest = true) {
        // substr(0, eol) leaves the newline out and substr(eol) begins with it, so the new header,
        // which dump() writes on one line, joins the rest without an extra or missing line break.
        const std::string text = ReadText(Recording());
        const auto eol = text.find('\n');
        nlohmann::json header = nlohmann::json::parse(text.substr(0, eol));
        edit(header);
        return header.dump() + (keepRest ? text.substr(eol) : "\n");
    }
    static std::string WithHeader(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
        const std::string path = Dir() + "/" + name;
        WriteText(path, EditedHeader(edit));
        return path;
    }

    static inline TempDir* dir_ = nullptr;
};

} // namespace

// The whole first level, bought, merged, fought and won through the driver, plays again exactly
// from the recording: every checkpoint (every 60 frames and each scene switch) matches.
TEST_F(ReplayDrive, ARecordedLevelReplaysExactly) {
    GameBinary game;
    const GameRun run = game.Run("--headless --replay " + Recording());
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto result = Result(run);
    EXPECT_EQ(result["replay"], "match");
    // At a checkpoint every 60 frames, 10000 frames give 166, so the bound of 150 below follows
    // from this one.
    EXPECT_GT(result["frames"].get<long long>(), 10000);
    EXPECT_GT(result["checkpoints"].get<long long>(), 150);
    EXPECT_EQ(result["tablesChanged"], false);
}

// Another seed differs from the first checkpoint on, in the random source.
TEST_F(ReplayDrive, AnotherSeedDiffersAtTheFirstCheckpoint) {
    // The recording was made with seed 5; changing only the header keeps every recorded input, so
    // the random source is the one thing that can differ at frame 0.
    const std::string path = WithHeader("seed.replay", [](nlohmann::json& h) { h["seed"] = 6; });
    GameBinary game;
    const GameRun run = game.Run("--headless --replay " + path);
    ASSERT_EQ(run.exitCode, 4) << run.out << run.err;
    const auto result = Result(run);
    EXPECT_EQ(result["replay"], "differs");
    EXPECT_EQ(result["frame"], 0);
    EXPECT_EQ(result["parts"], nlohmann::json({"random"}));
}

// Faster walkers in the enemy table: the replay goes the recorded way until the zombies move,
// then names the first differing frame and the battle as the part that differs.
TEST_F(ReplayDrive, AChangedTableNamesTheFirstDifferingFrame) {
    TempDir work;
    const std::string tables = work.Path() + "/tables", assets = work.Path() + "/generated";
    std::filesystem::copy(std::string(GEARCAR_SOURCE_DIR) + "/data/tables", tables);
    std::string enemies = ReadText(tables + "/EnemyData.tsv");
    const std::string walker = "1\t0\t2.5\t1.2\t1.2";
    // A missing row has to stop the test here, because replace() with npos as its position would
    // throw. Only the last of the matched cells changes, from 1.2 to 1.9.
    ASSERT_NE(enemies.find(walker), std::string::npos) << "the walker's row changed; pick another cell";
    enemies.replace(enemies.find(walker), walker.size(), "1\t0\t2.5\t1.2\t1.9");
    WriteText(tables + "/EnemyData.tsv", enemies);
    std::filesystem::create_directories(assets + "/ExcleData");
    const std::string build = std::string("'") + GEARCAR_TABLES_TOOL + "' --assets '" + GEARCAR_SOURCE_DIR +
                              "/assets' build '" + tables + "' '" + assets + "/ExcleData/GameConfigurations.bin' >/dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0);

    // The child process inherits this variable, so it must be set before Run. It is cleared before
    // the assertions, since a failing ASSERT returns at once and would leave the changed tables to
    // later tests.
    setenv("GEARCAR_GENERATED_ASSETS", assets.c_str(), 1);
    GameBinary game;
    const GameRun run = game.Run("--headless --replay " + Recording());
    unsetenv("GEARCAR_GENERATED_ASSETS");
    ASSERT_EQ(run.exitCode, 4) << run.out << run.err;
    const auto result = Result(run);
    EXPECT_EQ(result["replay"], "differs");
    EXPECT_EQ(result["tablesChanged"], true);
    EXPECT_GT(result["lastMatch"].get<long long>(), 600) << "the start and the first assembly do not use the walkers";
    // Within a scene the checkpoints lie 60 frames apart, so the first one that differs follows
    // the last match by that much: a last match at 1200 would give 1260.
    EXPECT_EQ(result["frame"].get<long long>(), result["lastMatch"].get<long long>() + 60) << result.dump();
    EXPECT_NE(std::find(result["parts"].begin(), result["parts"].end(), "battle"), result["parts"].end()) << result.dump();
    EXPECT_NE(run.err.find("the configuration tables differ from the recording's"), std::string::npos);

    // Checked at every frame, the same run up to its first fight names the very frame in that stretch
    // where it went another way.
    GameBinary again;
    const std::string fine = Dir() + "/every_frame.replay";
    std::string session = ReadText(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/first_level_win.jsonl");
    const auto fight = session.find("AssemblePanel/View/Root/FightBtn");
    ASSERT_NE(fight, std::string::npos);
    // Keeps the session up to and including the line of the first click on FightBtn: the search
    // for the newline starts inside that line, and + 1 takes the newline in. The added wait gives
    // the fight 900 frames in which to go another way.
    session = session.substr(0, session.find('\n', fight) + 1) + "{\"cmd\":\"wait\",\"frames\":900}\n";
    // This recording is made with the variable cleared, so it holds the usual tables; only the
    // replay below sees the faster walkers.
    ASSERT_EQ(again.Run("--headless --drive --seed 5 --check-every 1 --save-dir " + again.SaveDir() + " --record " + fine, session)
                  .exitCode,
              0);
    setenv("GEARCAR_GENERATED_ASSETS", assets.c_str(), 1);
    const GameRun exact = again.Run("--headless --replay " + fine);
    unsetenv("GEARCAR_GENERATED_ASSETS");
    ASSERT_EQ(exact.exitCode, 4) << exact.out << exact.err;
    const auto first = Result(exact);
    EXPECT_EQ(first["frame"].get<long long>(), first["lastMatch"].get<long long>() + 1) << first.dump();
    // The coarse replay puts the change after its last match and no later than its first differing
    // checkpoint. With 1200 and 1260 there, the frame found here must lie from 1201 to 1260.
    EXPECT_GT(first["frame"].get<long long>(), result["lastMatch"].get<long long>()) << first.dump();
    EXPECT_LE(first["frame"].get<long long>(), result["frame"].get<long long>()) << first.dump();
}

// The driver records a part of a run on an existing save, with a focus change before it: the
// recording holds the run from its first frame (and the save it started from), so it replays.
TEST_F(ReplayDrive, TheDriverStartsAndStopsARecordingMidRun) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string first = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":120}
)";
    // This run only prepares the save: it gives the consent, so the second run starts from a
    // stored record and can click Play without that step.
    ASSERT_EQ(game.Run("--headless --drive --seed 3 --save-dir " + game.SaveDir(), first).exitCode, 0);
    const std::string path = Dir() + "/mid.replay";
    const std::string second = R"({"cmd":"record","stop":true}
{"cmd":"wait","frames":150}
{"cmd":"focus","gained":false}
{"cmd":"wait","frames":30}
{"cmd":"focus","gained":true}
{"cmd":"record","file":")" + path + R"("}
{"cmd":"record","file":")" + path + R"("}
{"cmd":"get","key":"recording"}
{"cmd":"click","path":"UIRoot/LevelPanel/Root/Play"}
{"cmd":"wait","frames":500}
{"cmd":"record","stop":true}
{"cmd":"get","key":"recording"}
{"cmd":"wait","frames":10}
)";
    const GameRun run = game.Run("--headless --drive --seed 4 --save-dir " + game.SaveDir(), second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 13u) << run.out;
    // The thirteen answers follow the commands in order. Recording starts after 150 + 30 frames,
    // hence frame 180; the second start, with a recording already open, is refused.
    EXPECT_EQ(a[0]["error"], "no recording is open");
    EXPECT_EQ(a[5]["frame"], 180);
    EXPECT_FALSE(a[6]["ok"].get<bool>());
    EXPECT_EQ(a[7]["value"], true);
    // The recording reaches back to frame 0, so about 680 frames at one checkpoint per 60 give
    // some 11; 9 is a loose lower bound.
    EXPECT_GE(a[10]["checkpoints"].get<int>(), 9);
    EXPECT_EQ(a[11]["value"], false);

    const auto header = nlohmann::json::parse(ReadText(path).substr(0, ReadText(path).find('\n')));
    EXPECT_TRUE(header["save"].is_object()) << "the recording keeps the save it started from";
    const GameRun replay = game.Run("--headless --replay " + path);
    EXPECT_EQ(replay.exitCode, 0) << replay.out << replay.err;
    EXPECT_EQ(Result(replay)["replay"], "match");
}

// A recording whose last line was cut off (the run was killed while writing) plays up to it;
// anything else that is not a recording, or is damaged, is refused with the line and the reason.
TEST_F(ReplayDrive, DamagedAndForeignRecordingsAreRefusedWithTheirReason) {
    const std::string text = ReadText(Recording());
    const std::string header = EditedHeader([](nlohmann::json&) {}, false);
    auto edited = [](const std::function<void(nlohmann::json&)>& edit) { return EditedHeader(edit, false); };
    // "order" puts frame 3 after frame 9. "times" has no fixed frame time and gives only frame 0
    // its own, while the run ends at 40. "binary" passes its length of 10 because the text holds
    // zero bytes, where a plain C string would end.
    struct Case {
        const char* name;
        std::string content;
        int exitCode;
        const char* says;
    } cases[] = {
        {"empty", "", 3, "is empty, not a gearcar recording"},
        {"foreign", "{\"cmd\":\"wait\",\"frames\":1}\n", 3, "is not a gearcar recording"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 3, "is not a gearcar recording"},
        {"version", edited([](nlohmann::json& h) { h["version"] = 7; }), 3,
         "line 1: a recording of version 7; this game plays version 1"},
        {"seed", edited([](nlohmann::json& h) { h["seed"] = -5; }), 3, "\"seed\" must be"},
        {"frame", header + "{\"f\":-1,\"in\":\"down\",\"at\":[1,2]}\n", 3, "line 2: no frame \"f\" from 0 to 10^9"},
        {"kind", header + "{\"f\":1,\"in\":\"explode\"}\n", 3, "line 2: an input of unknown kind \"explode\""},
        {"point", header + "{\"f\":1,\"in\":\"down\",\"at\":[1e300,2]}\n", 3, "outside the screen's range"},
        {"order", header + "{\"f\":9,\"in\":\"up\",\"at\":[1,2]}\n{\"f\":3,\"in\":\"up\",\"at\":[1,2]}\n", 3,
         "line 3: an input of an earlier frame"},
        {"check", header + "{\"f\":1,\"check\":[\"zz\"],\"scene\":\"Start\"}\n", 3, "six parts"},
        {"middle", header + "{\"f\":1,\"in\":\"up\",\"at\":[1,2]}\n{\"f\":2,\"in\n{\"f\":3,\"end\":true}\n", 3,
         "line 3: not a JSON object (the file is damaged)"},
        {"times", edited([](nlohmann::json& h) { h["frameTime"] = nullptr; }) +
                      "{\"f\":0,\"dt\":[0.016]}\n{\"f\":40,\"end\":true}\n",
         3, "lacks the frame times"},
        {"save", edited([](nlohmann::json& h) { h["save"] = {{"PlayerInfo", {{"WorldInfos", {{{"Currency", {-5}}}}}}}}; }), 3,
         "the save"},
        {"cut", text.substr(0, text.size() / 2), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Dir() + "/" + c.name + ".replay";
        WriteText(path, c.content);
        GameBinary game;
        const GameRun run = game.Run("--headless --replay " + path);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        // The empty text of "cut" is found at position 0 of any string, so that case rests on the
        // exit code and the two checks below.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(Result(run)["replay"], "match");
            EXPECT_EQ(Result(run)["cut"], true);
        }
    }
    GameBinary game;
    EXPECT_EQ(game.Run("--replay " + Recording()).exitCode, 2) << "a replay runs headless";
    EXPECT_EQ(game.Run("--headless --seed 1 --replay " + Recording()).exitCode, 2);
}

// A window's run keeps its real frame times, so it replays exactly headless (needs Xvfb).
TEST_F(ReplayDrive, AWindowedRecordingReplaysHeadless) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string path = Dir() + "/window.replay";
    const std::string session = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":100}
{"cmd":"click","path":"UIRoot/LevelPanel/Root/Play"}
{"cmd":"wait","frames":300}
{"cmd":"drag","fromPath":"MainScene/GearControl/ReadySeatList/ReadySeat_0","toPath":"MainScene/GearControl/CarBG/SeatList/Seat_2"}
{"cmd":"click","path":"UIRoot/AssemblePanel/View/Root/FightBtn"}
{"cmd":"wait","frames":60}
)";
    const std::string window = std::string("xvfb-run -a -s '-screen 0 800x1000x24' '") + GEARCAR_BINARY + "'";
    const std::string in = Dir() + "/window.jsonl";
    // Run() starts the binary itself, so the command with xvfb-run in front of it is put together
    // here, with input redirected from a file in the same way.
    WriteText(in, session);
    const std::string cmd = window + " --drive --seed 8 --save-dir '" + game.SaveDir() + "' --record '" + path + "' <'" + in +
                            "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto header = nlohmann::json::parse(ReadText(path).substr(0, ReadText(path).find('\n')));
    // Null means there is no fixed frame time; the recording then has to carry the times itself,
    // as the "times" case above shows.
    EXPECT_TRUE(header["frameTime"].is_null());
    const GameRun run = game.Run("--headless --replay " + path);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Result(run)["replay"], "match");
}
