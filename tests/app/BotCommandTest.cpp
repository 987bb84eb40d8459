// The bot player end to end: one level played once through the touch path writes a report of
// the documented shape, the damage hook's counts add up to the damage dealt, and the same seed
// plays the same run again; bad arguments are refused.
#include "app/GameBinary.h"

#include <gtest/gtest.h>

namespace {

TEST(BotCommand, OneLevelOnceWritesTheReportAndRepeatsWithItsSeed) {
    GameBinary game;
    const std::string first = game.SaveDir() + "/first", second = game.SaveDir() + "/second";
    const GameRun run = game.Run("bot --level 1 --runs 1 --seed 7 --report " + first);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("budget: win rate by level  1:"), std::string::npos) << run.out;
    const auto report = nlohmann::json::parse(ReadAll(first + "/balance.json"), nullptr, false);
    ASSERT_TRUE(report.is_object()) << "balance.json is not JSON";

    EXPECT_EQ(report["settings"]["mode"], "levels");
    EXPECT_EQ(report["settings"]["strategy"], "greedy");
    EXPECT_EQ(report["errors"], 0);
    ASSERT_EQ(report["bots"].size(), 1u);
    ASSERT_EQ(report["bots"][0]["levels"].size(), 1u);
    const auto& level = report["bots"][0]["levels"][0];
    for (const char* key : {"level", "plays", "wins", "winRate", "timeToWin", "hpLeft", "coins", "kills", "damage",
                            "damageByFunction"})
        EXPECT_TRUE(level.contains(key)) << key;
    EXPECT_EQ(level["plays"], 1);
    EXPECT_GE(level["winRate"].get<double>(), 0);
    EXPECT_LE(level["winRate"].get<double>(), 1);

    ASSERT_EQ(report["runs"].size(), 1u);
    ASSERT_EQ(report["runs"][0]["plays"].size(), 1u);
    const auto& play = report["runs"][0]["plays"][0];
    EXPECT_EQ(play["level"], 1);
    EXPECT_GT(play["seconds"].get<double>(), 10);
    EXPECT_GT(play["kills"].get<int>(), 0);
    double byFunction = 0;
    for (const auto& [id, damage] : play["damageByFunction"].items()) byFunction += damage.get<double>();
    EXPECT_GT(play["damage"].get<double>(), 0);
    EXPECT_NEAR(byFunction, play["damage"].get<double>(), 1e-3 * play["damage"].get<double>());

    const std::string page = ReadAll(first + "/balance.html");
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("http://"), page.find("http://www.w3.org/2000/svg")) << "nothing is fetched";

    ASSERT_EQ(game.Run("bot --level 1 --runs 1 --seed 7 --report " + second).exitCode, 0);
    const auto again = nlohmann::json::parse(ReadAll(second + "/balance.json"), nullptr, false);
    EXPECT_EQ(again["runs"], report["runs"]);
}

// The tutorial bot starts as a new player: the first fight starts by itself, and the guided steps
// of its houses (taps on the highlighted widgets, drags along the hint) are done as they come.
TEST(BotCommand, TheTutorialBotFollowsANewPlayersGuidedFirstLevelToAWin) {
    GameBinary game;
    const std::string saves = game.SaveDir() + "/saves";
    const GameRun run = game.Run("bot --level 1 --strategy tutorial --save-dir " + saves + " --report " + game.SaveDir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(ReadAll(game.SaveDir() + "/balance.json"), nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["runs"][0]["plays"][0]["won"], true);
    const std::string log = ReadAll(saves + "/level-1-1/gearcar.log");
    for (const char* sequence : {"ShowNewTutorial_1", "ShowNewTutorial_2", "ShowNewTutorial_3"})
        EXPECT_NE(log.find(sequence), std::string::npos) << sequence;
}

TEST(BotCommand, BadArgumentsGetAMessageAndExitCodeTwo) {
    GameBinary game;
    for (const char* args : {"bot", "bot --level 0", "bot --level 12", "bot --levels 3-2", "bot --levels 1-20",
                             "bot --levels 2", "bot --level 1 --campaign", "bot --campaign --budget 10",
                             "bot --level 1 --levels 1-2", "bot --level 1 --strategy clever", "bot --level 1 --runs 0",
                             "bot --level 1 --seed -1", "bot --level 1 --budget lots"}) {
        const GameRun run = game.Run(std::string(args) + " --report " + game.SaveDir() + "/report");
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(run.err.rfind("gearcar: ", 0), 0u) << args << "\n" << run.err;
        EXPECT_NE(run.err.find("Usage: bot"), std::string::npos) << args;
    }
}

} // namespace
