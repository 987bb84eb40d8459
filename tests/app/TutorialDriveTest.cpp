// A new player is led by the guided sequences from the first gears to the second level, through
// the driver, doing only what each sequence points at.
#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<json> Fixture(const std::string& name) {
    std::ifstream file(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/" + name);
    std::vector<json> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(json::parse(line));
    return lines;
}

std::string Input(const std::vector<json>& requests) {
    std::string input;
    for (const json& r : requests) input += r.dump() + "\n";
    return input;
}

// Every drag or tap right after a "tutorial.target" answer must do what the target says: drag from
// the hand's start to its end, tap the focused point.
void ExpectFollowsTheTargets(const std::vector<json>& requests, const std::vector<json>& answers, int& drags, int& taps) {
    for (std::size_t i = 0; i + 1 < requests.size() && i + 1 < answers.size(); ++i) {
        if (requests[i].value("key", "") != "tutorial.target") continue;
        const json& target = answers[i]["value"];
        const json& action = requests[i + 1];
        ASSERT_TRUE(target.is_object()) << "step " << i << ": no target to act on " << answers[i].dump();
        if (action["cmd"] == "drag") {
            EXPECT_EQ(action["from"], target["start"]) << i;
            EXPECT_EQ(action["to"], target["end"]) << i;
            ++drags;
        } else {
            ASSERT_EQ(action["cmd"], "tap") << i;
            EXPECT_EQ(json::array({action["x"], action["y"]}), target["focus"]) << i;
            ++taps;
        }
    }
}

} // namespace

// From a new save: the three new-player sequences in the first houses of level 1 (the drone on
// seat 8, a level-1 gear on 9; the bomb on 12 and a second level-1 gear merged on 9; the bomber
// on 15 and the ×2 gear on 14), the level won by buying offers afterwards, then in the workshop
// the fight-gear sequence chained into the car's, whose last tap opens level 2. Every flag ends
// cleared and saved. (The recorded session, with the target asked for before every action:
// tools/battle/record_first_level.py.)
TEST(TutorialDrive, ANewPlayerFollowsEverySequenceFromTheFirstGearsToTheSecondLevel) {
    std::vector<json> requests;
    std::vector<std::size_t> boards; // where the board is read: after each sequence's last drag
    int drag = 0;
    const std::vector<json> level = Fixture("first_level_win.jsonl");
    ASSERT_GT(level.size(), 3u);
    for (std::size_t i = 0; i + 3 < level.size(); ++i) { // without the fixture's closing questions
        requests.push_back(level[i]);
        if (level[i]["cmd"] == "drag" && ++drag % 2 == 0 && drag <= 6) {
            requests.push_back(level[++i]); // the wait for the drop to settle
            boards.push_back(requests.size());
            requests.push_back({{"cmd", "get"}, {"key", "board.seats"}});
        }
    }
    ASSERT_EQ(boards.size(), 3u);
    const std::size_t levelEnd = requests.size();
    requests.push_back({{"cmd", "get"}, {"key", "battle.result"}});
    for (const json& r : Fixture("tutorial_workshop.jsonl")) requests.push_back(r);
    for (const char* key : {"tutorial.flags", "tutorial.running", "scene", "level.current", "fightgear.0",
                            "weapon.rank.Flamethrower", "ui.panels"})
        requests.push_back({{"cmd", "get"}, {"key", key}});

    GameBinary game;
    const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(), Input(requests));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), requests.size()) << run.out;
    for (const auto& answer : a) ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();

    int drags = 0, taps = 0;
    ExpectFollowsTheTargets(requests, a, drags, taps);
    EXPECT_EQ(drags, 6); // two in each new-player sequence
    EXPECT_EQ(taps, 3 + 3 + 5); // their fight buttons, then the fight-gear and car sequences' clicks
    EXPECT_EQ(a[levelEnd]["value"], true);
    // The board each sequence built, all of it one group with the main gear on 7.
    const auto gear = [&](int sequence, int id) {
        return a[boards[static_cast<std::size_t>(sequence)]]["value"][static_cast<std::size_t>(id - 1)]["gear"];
    };
    EXPECT_EQ(gear(0, 8)["creatId"], 402);
    EXPECT_EQ(gear(0, 9)["lv"], 1);
    EXPECT_FALSE(gear(0, 8)["canMove"].get<bool>()); // locked until the third sequence ends
    EXPECT_EQ(gear(1, 12)["creatId"], 401);
    EXPECT_EQ(gear(1, 9)["lv"], 2); // the merge of sequence 2
    EXPECT_EQ(gear(2, 15)["funcId"], 601);
    EXPECT_EQ(gear(2, 14)["multiple"], 2.0);
    for (int id : {8, 9, 12, 14, 15}) EXPECT_TRUE(gear(2, id)["canMove"].get<bool>()) << id; // all freed
    const std::size_t end = a.size() - 7;
    EXPECT_EQ(a[end]["value"], (json{{"new", false}, {"weapon", false}, {"car", false}, {"fly", false}}));
    EXPECT_EQ(a[end + 1]["value"], false);
    EXPECT_EQ(a[end + 2]["value"], "MainScene"); // the car sequence's last tap pressed Play
    EXPECT_EQ(a[end + 3]["value"], 1);
    EXPECT_NE(a[end + 4]["value"], 0); // the first fight gear was equipped through its entry
    EXPECT_EQ(a[end + 5]["value"], 0); // the drone line was unlocked
    EXPECT_EQ(std::count(a[end + 6]["value"].begin(), a[end + 6]["value"].end(), "TutorialPanel"), 0);

    // The flags were saved: a restart finds them cleared and stays in the workshop.
    const GameRun again = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(),
                                   R"({"cmd":"wait","frames":300}
{"cmd":"get","key":"tutorial.flags"}
{"cmd":"get","key":"scene"}
{"cmd":"get","key":"tutorial.running"}
)");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto b = Answers(again.out);
    ASSERT_EQ(b.size(), 4u) << again.out;
    EXPECT_EQ(b[1]["value"], a[end]["value"]);
    EXPECT_EQ(b[2]["value"], "ReadyScene");
    EXPECT_EQ(b[3]["value"], false);
}

// Quitting in the middle of the first sequence: the next start sends the player into the first
// fight again and the sequence starts over from its first step; the workshop's sequences are
// still due and did not run.
TEST(TutorialDrive, ARestartMidSequenceRepeatsOnlyTheNewPlayerSequence) {
    GameBinary game;
    const GameRun first = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(),
                                   R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":500}
{"cmd":"drag","fromPath":"MainScene/GearControl/ReadySeatList/ReadySeat_0","toPath":"MainScene/GearControl/CarBG/SeatList/Seat_8"}
{"cmd":"wait","frames":30}
{"cmd":"get","key":"tutorial.step"}
)");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto a = Answers(first.out);
    ASSERT_EQ(a.size(), 6u) << first.out;
    EXPECT_EQ(a[5]["value"], (json{{"kind", "event"}, {"index", 1}}));

    const GameRun second = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(),
                                    R"({"cmd":"wait","frames":500}
{"cmd":"get","key":"scene"}
{"cmd":"get","key":"tutorial.step"}
{"cmd":"get","key":"tutorial.target"}
{"cmd":"get","key":"tutorial.flags"}
{"cmd":"get","key":"ui.panels"}
)");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto b = Answers(second.out);
    ASSERT_EQ(b.size(), 6u) << second.out;
    EXPECT_EQ(b[1]["value"], "MainScene");
    EXPECT_EQ(b[2]["value"], (json{{"kind", "event"}, {"index", 0}}));
    EXPECT_TRUE(b[3]["value"].contains("start")) << b[3].dump();
    EXPECT_EQ(b[4]["value"], (json{{"new", true}, {"weapon", true}, {"car", true}, {"fly", false}}));
    EXPECT_EQ(std::count(b[5]["value"].begin(), b[5]["value"].end(), "NewFightPanel"), 0);
}
