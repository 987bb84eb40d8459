#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each step's log line, in order, from from.
void ExpectInOrder(const std::string& log, std::initializer_list<const char*> steps) {
    std::size_t at = 0;
    for (const char* step : steps) {
        const auto found = log.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << log;
        at = found;
    }
}

TEST(GameApp, ANewSaveAsksForConsentOnceThenBootsInOrderToTheWorkshop) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const GameRun first = game.Run("--headless --drive --seed 7 --save-dir " + game.SaveDir(),
                                   R"({"cmd":"wait","frames":1}
{"cmd":"get","key":"boot.state"}
{"cmd":"get","key":"ui.panels"}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"scene"}
{"cmd":"get","key":"audio.music"}
{"cmd":"get","key":"ui.panels"}
{"cmd":"get","key":"boot.times"}
)");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto a = Answers(first.out);
    ASSERT_EQ(a.size(), 9u) << first.out;
    EXPECT_EQ(a[1]["value"], "waitingForConsent");
    EXPECT_EQ(a[2]["value"], nlohmann::json::array({"LoadPanel", "PrivacyPanel"}));
    EXPECT_TRUE(a[3]["ok"]) << a[3];
    EXPECT_EQ(a[5]["value"], "ReadyScene");
    EXPECT_EQ(a[6]["value"], "主界面循环");
    // The loading screen closed after its run; the workshop opened on the level selector.
    EXPECT_EQ(a[7]["value"], nlohmann::json::array({"MainPanel", "LevelPanel"}));
    // The boot's steps on the monotonic clock, in the order they were reached (no window headless).
    const nlohmann::json& times = a[8]["value"];
    double last = 0;
    for (const char* step : {"main", "booted", "dataLoaded", "firstFrame", "servicesStart", "servicesReady",
                             "workshopLoad", "workshopFrame"}) {
        ASSERT_TRUE(times.contains(step)) << step << " " << times;
        EXPECT_GE(times[step].get<double>(), last) << step << " " << times;
        last = times[step].get<double>();
    }
    EXPECT_FALSE(times.contains("window"));
    EXPECT_NE(first.err.find("first workshop frame shown"), std::string::npos);
    ExpectInOrder(first.err, {"UIRoot Add LoadPanel", "AudioControl Preloading", "LoadData", "LoadGameConfigurations",
                              "UIRoot Add PrivacyPanel", "TapTapControl Init", "SDKManager Init", "start",
                              "OfflineControl Init", "AudioControl Init", "GameSupport Init", "ReadyScene Start"});

    // The consent is stored: the next start goes straight on.
    const GameRun second = game.Run("--headless --frames 300 --seed 7 --save-dir " + game.SaveDir());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("PrivacyPanel"), std::string::npos) << second.err;
    ExpectInOrder(second.err, {"LoadData", "TapTapControl Init", "start", "ReadyScene Start"});
    EXPECT_TRUE(second.out.empty()) << "the log must stay off standard output";
}

TEST(GameApp, RefusingConsentQuitsAndAsksAgainNextTime) {
    GameBinary game;
    const std::string refuse = R"({"cmd":"wait","frames":1}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/No"}
{"cmd":"wait","frames":10}
)";
    const GameRun first = game.Run("--headless --drive --save-dir " + game.SaveDir(), refuse);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("TapTapControl Init"), std::string::npos) << first.err;
    const GameRun second = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":1}
{"cmd":"get","key":"boot.state"}
)");
    const auto a = Answers(second.out);
    ASSERT_EQ(a.size(), 2u) << second.out;
    EXPECT_EQ(a[1]["value"], "waitingForConsent");
}

TEST(GameApp, DriverAnswersEveryRequestOnItsOwnLine) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string shot = game.SaveDir() + "/shot.png";
    const std::string input = R"({"cmd":"wait","frames":1}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":10}
{"cmd":"get","key":"scene"}
{"cmd":"node","path":"ReadyScene/ReadyScene"}
{"cmd":"node","path":"UIRoot/LoadPanel"}
{"cmd":"node","path":"ReadyScene/Nothing"}
not json
{"cmd":"fly"}
{"cmd":"set","key":"timeScale","value":2}
{"cmd":"wait","seconds":1}
{"cmd":"load","scene":"MainScene"}
{"cmd":"get","key":"scene"}
{"cmd":"tap","x":540,"y":1170}
{"cmd":"drag","from":[100,100],"to":[500,900],"seconds":0.1}
{"cmd":"click","path":"MainScene/MainScene"}
{"cmd":"focus","gained":false}
{"cmd":"screenshot","file":")" + shot + R"("}
{"cmd":"quit"}
{"cmd":"wait","frames":1}
)";
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 19u) << run.out; // nothing after quit
    EXPECT_TRUE(a[1]["ok"]) << a[1];      // the consent of a new save
    a.erase(a.begin(), a.begin() + 2);
    EXPECT_TRUE(a[0]["ok"]);
    EXPECT_EQ(a[1]["value"], "ReadyScene");
    EXPECT_TRUE(a[2]["active"]);
    // The scene's origin through the workshop camera, which looks at the street above it.
    EXPECT_EQ(a[2]["screen"][0], 540.0);
    EXPECT_GT(a[2]["screen"][1].get<double>(), 1170.0);
    EXPECT_TRUE(a[3]["ok"]);
    EXPECT_FALSE(a[4]["ok"]);
    EXPECT_EQ(a[5]["error"], "not a JSON object");
    EXPECT_EQ(a[6]["error"], "unknown command \"fly\"");
    EXPECT_TRUE(a[7]["ok"]);
    EXPECT_TRUE(a[8]["ok"]);
    EXPECT_LE(a[8]["frame"].get<int>() - a[0]["frame"].get<int>(), 31); // 1 s of game time at scale 2
    EXPECT_EQ(a[9]["scene"], "MainScene");
    EXPECT_EQ(a[10]["value"], "MainScene");
    EXPECT_TRUE(a[11]["ok"]);
    EXPECT_TRUE(a[12]["ok"]);
    EXPECT_EQ(a[13]["error"], "no clickable widget at \"MainScene\"");
    EXPECT_TRUE(a[14]["ok"]);
    EXPECT_TRUE(a[15]["ok"]) << a[15];
    EXPECT_TRUE(a[16]["ok"]);
}

// The keys the web page reads instead of the commands: a node as the node command tells of it (null
// for none), and the windowed frames' cost (none headless).
TEST(GameApp, TheNodeKeysAnswerAsTheNodeCommand) {
    GameBinary game;
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":2}
{"cmd":"node","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"get","key":"node.UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"get","key":"node.UIRoot/Nothing"}
{"cmd":"get","key":"frame.ms"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 5u) << run.out;
    ASSERT_TRUE(a[1]["ok"]) << a[1];
    a[1].erase("ok");
    EXPECT_EQ(a[2]["value"], a[1]);
    EXPECT_TRUE(a[2]["value"]["active"]);
    EXPECT_TRUE(a[3]["ok"]);
    EXPECT_TRUE(a[3]["value"].is_null());
    EXPECT_EQ(a[4]["value"], 0.0);
}

// A tap without a place is refused naming the fields it takes.
TEST(GameApp, ATapWithoutAPlaceNamesWhatItTakes) {
    GameBinary game;
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(),
                                 "{\"cmd\":\"tap\"}\n{\"cmd\":\"tap\",\"at\":[1,2]}\n{\"cmd\":\"tap\",\"x\":1}\n");
    const auto answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 3u) << run.out;
    for (const auto& a : answers) EXPECT_EQ(a["error"], "tap takes numbers \"x\" and \"y\", or a node \"path\"") << a;
}

// The input reader may still be reading when quit ends the driver loop; the run must end
// cleanly however much input is left.
TEST(GameApp, DriverQuitsCleanlyWithInputLeftUnread) {
    GameBinary game;
    std::string input = "{\"cmd\":\"quit\"}\n";
    for (int i = 0; i < 200000; ++i) input += "{\"cmd\":\"wait\",\"frames\":1}\n";
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Answers(run.out).size(), 1u);
}

TEST(GameApp, BadArgumentsGetTheUsageAndExitCodeTwo) {
    GameBinary game;
    for (const char* args : {"--frames -3", "--no-such-flag", "--frames many", "--frames 2.5", "--settings /no/such/file",
                             "--seed -1", "--seed 18446744073709551616", "--seed 0x10", "--seed ''"}) {
        // Should an argument be taken after all, the run is short and leaves the test's folder.
        const GameRun run = game.Run(std::string(args) + " --headless --frames 1 --save-dir " + game.SaveDir());
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find("Usage"), std::string::npos) << args << "\n" << run.err;
        const std::string message = run.err.substr(0, run.err.find('\n'));
        EXPECT_LT(message.size(), 160u) << message;
    }
    const GameRun help = game.Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

// Failures that only show once the run has its arguments: each exits 1 with its message and
// leaves nothing behind.
TEST(GameApp, FailuresOfTheRunExitWithOneAndTheirMessage) {
    GameBinary game;
    const std::string missing = game.SaveDir() + "/mistyped";
    const struct {
        std::string args, message;
    } cases[] = {
        {"--headless --frames 1 --save-dir " + game.SaveDir() + " --screenshot " + missing + "/shot.png", "screenshot"},
        {"save check --save-dir " + missing, "mistyped"},
        {"save export --save-dir " + missing, "mistyped"},
    };
    for (const auto& c : cases) {
        const GameRun run = game.Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_FALSE(std::filesystem::exists(missing)) << c.args;
    }
}

// The reader of the answers goes away: the run ends as at the end of its input, and the
// progress of the session is saved rather than lost to a broken pipe.
TEST(GameApp, ADriverWhoseReaderLeftEndsTheRunAndSaves) {
    GameBinary game;
    const std::string input = game.SaveDir() + "/requests.txt";
    std::ofstream(input) << "{\"cmd\":\"wait\",\"frames\":400}\n{\"cmd\":\"wait\",\"frames\":1}\n";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    close(out[0]); // nobody reads the answers
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int err = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(out[1], 1);
        dup2(err, 2);
        execl(GEARCAR_BINARY, GEARCAR_BINARY, "--headless", "--drive", "--save-dir", game.SaveDir().c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const GameRun exported = game.Run("save export --save-dir " + game.SaveDir());
    const auto doc = nlohmann::json::parse(exported.out, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << exported.err;
    EXPECT_GE(doc["GameInfo"]["GameTime"].get<int>(), 5); // the clock seconds of the 400 frames
}

TEST(GameApp, DamagedSettingsFileStopsWithAClearMessage) {
    GameBinary game;
    const std::string file = game.SaveDir() + "/settings.json";
    std::ofstream(file) << "{ not json";
    const GameRun run = game.Run("--headless --frames 1 --settings " + file + " --save-dir " + game.SaveDir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is damaged"), std::string::npos) << run.err;
}

} // namespace
