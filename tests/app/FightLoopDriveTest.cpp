#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The driver session: requests in order, each answered on one line.
class Session {
public:
    int Add(const json& request) {
        input_ += request.dump() + "\n";
        return count_++;
    }
    int Get(const std::string& key) { return Add({{"cmd", "get"}, {"key", key}}); }
    int Wait(int frames) { return Add({{"cmd", "wait"}, {"frames", frames}}); }
    int Click(const std::string& path) { return Add({{"cmd", "click"}, {"path", path}}); }
    // The requests of a recorded session, one a line.
    void AddFile(const std::string& path) {
        std::ifstream file(path);
        std::string line;
        while (std::getline(file, line))
            if (!line.empty()) Add(json::parse(line));
    }
    int Count() const { return count_; }
    // The result screen's "双倍领取": the video watched, then back in the workshop. Returns the
    // request that reads the pending placement.
    int DoubleTheReward() {
        Click("UIRoot/CompletePanel/View/Root/ADButton");
        const int pending = Get("ads.pending");
        Add({{"cmd", "ad"}, {"watch", true}});
        Wait(200);
        return pending;
    }
    // The run starts from a save whose guided sequences are done.
    void SkipTutorials() { skipTutorials_ = true; }
    // Ends the session and plays it headless; one answer per request, or none if the run failed.
    std::vector<json> Run() {
        Add({{"cmd", "quit"}});
        GameBinary game;
        if (skipTutorials_ && !game.SkipTutorials()) {
            ADD_FAILURE() << "the save did not take the cleared tutorial flags";
            return {};
        }
        const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(), input_);
        auto answers = Answers(run.out);
        if (run.exitCode != 0 || answers.size() != static_cast<std::size_t>(count_)) {
            ADD_FAILURE() << "exit " << run.exitCode << ", " << answers.size() << " answers\n" << run.out << run.err;
            return {};
        }
        return answers;
    }

private:
    std::string input_;
    int count_ = 0;
    bool skipTutorials_ = false;
};

const std::string kAssembly = "UIRoot/AssemblePanel/View/Root/";
const std::string kFight = "UIRoot/FightPanel/View/Root/Other/";
const std::string kSeats = "MainScene/GearControl/";

bool Contains(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

// A new player's level through the screens only: the workshop's fight button opens the level;
// the first offers are bought onto the board (a player past the guided sequences) and free coins come through a video; in the fight
// the acceleration video speeds the game up and holding the accelerate button drains power; the
// car dies and is revived through the video once; kept alive, it clears the first area; its
// second death skips the revival offer and ends the level; the result's reward (the last
// cleared area's coins) is doubled through a video and credited in the workshop, with no level
// unlocked by a loss.
TEST(FightLoopDrive, ALevelPlaysThroughItsScreensAndPaysItsDoubledRewardInTheWorkshop) {
    Session s;
    s.SkipTutorials();
    s.Wait(120);
    s.Click("UIRoot/PrivacyPanel/Root/Yes");
    s.Wait(200);
    const int coinBefore = s.Get("coin");
    s.Click("UIRoot/LevelPanel/Root/Play");
    s.Wait(300);
    const int assembly = s.Get("battle.state");
    // Enough fight coins for the three first offers, whatever the last one is.
    s.Add({{"cmd", "set"}, {"key", "fight.coin"}, {"value", 60}});
    for (const auto& [from, to] : {std::pair{0, 8}, {1, 6}, {2, 3}}) {
        s.Add({{"cmd", "drag"},
               {"fromPath", kSeats + "ReadySeatList/ReadySeat_" + std::to_string(from)},
               {"toPath", kSeats + "CarBG/SeatList/Seat_" + std::to_string(to)}});
        s.Wait(20);
    }
    const int seats = s.Get("board.seats");
    const int coinsSpent = s.Get("fight.coin");
    s.Click(kAssembly + "FreeCoin");
    const int freeCoinPending = s.Get("ads.pending");
    const int freeCoinWatched = s.Add({{"cmd", "ad"}, {"watch", true}});
    s.Wait(15);
    const int coinsFree = s.Get("fight.coin");
    s.Click(kAssembly + "FightBtn");
    s.Wait(150);
    const int fighting = s.Get("battle.state");
    s.Click(kFight + "AccelerateBuff/AccelerateBuff");
    s.Add({{"cmd", "ad"}, {"watch", true}});
    s.Wait(15);
    const int accelerate = s.Get("fight.accelerateTime");
    const int scale = s.Get("timeScale");
    const int powerBefore = s.Get("fight.power");
    s.Add({{"cmd", "drag"}, {"fromPath", kFight + "Accelerate"}, {"toPath", kFight + "Accelerate"}, {"seconds", 2}});
    const int powerAfter = s.Get("fight.power");
    s.Add({{"cmd", "set"}, {"key", "car.hp"}, {"value", 0}});
    s.Wait(5);
    const int revival = s.Get("battle.state");
    s.Click("UIRoot/DeathPanel/View/Root/FreePower");
    const int rebirthPending = s.Get("ads.pending");
    s.Add({{"cmd", "ad"}, {"watch", true}});
    s.Wait(30);
    const int revived = s.Get("battle.state");
    // Kept alive until the first area is cleared; a click on the assembly's fight button is
    // refused while no assembly is open.
    for (int i = 0; i < 16; ++i) {
        s.Wait(600);
        s.Add({{"cmd", "set"}, {"key", "car.hp"}, {"value", 1e9}});
        s.Click(kAssembly + "FightBtn");
    }
    const int reached = s.Get("battle.houseIndex");
    s.Add({{"cmd", "set"}, {"key", "car.hp"}, {"value", 0}});
    s.Wait(300);
    const int ended = s.Get("battle.result");
    const int panels = s.Get("ui.panels");
    const int doublePending = s.DoubleTheReward();
    const int scene = s.Get("scene");
    const int coinAfter = s.Get("coin");
    const int level = s.Get("level.max");
    const auto a = s.Run();
    ASSERT_FALSE(a.empty());
    const auto value = [&](int i) { return a[static_cast<std::size_t>(i)]["value"]; };

    EXPECT_EQ(value(assembly), "Assembly");
    int gears = 0;
    for (const auto& seat : value(seats)) gears += seat["gear"].is_null() ? 0 : 1;
    EXPECT_EQ(gears, 4); // the main gear and the three offers
    EXPECT_EQ(value(freeCoinPending), "freecoin");
    EXPECT_TRUE(a[static_cast<std::size_t>(freeCoinWatched)]["ok"].get<bool>());
    EXPECT_EQ(value(coinsFree).get<int>(), value(coinsSpent).get<int>() + 15);
    EXPECT_EQ(value(fighting), "Fighting");
    EXPECT_GT(value(accelerate).get<float>(), 290);
    EXPECT_FLOAT_EQ(value(scale).get<float>(), 1.3f);
    EXPECT_LT(value(powerAfter).get<float>(), value(powerBefore).get<float>() - 150); // 2 s held
    EXPECT_EQ(value(revival), "Revival");
    EXPECT_EQ(value(rebirthPending), "Rebirth");
    EXPECT_EQ(value(revived), "Fighting");
    EXPECT_GE(value(reached).get<int>(), 1);
    EXPECT_EQ(value(ended), false);
    const auto open = value(panels);
    EXPECT_NE(std::find(open.begin(), open.end(), "CompletePanel"), open.end()) << open.dump();
    EXPECT_EQ(std::find(open.begin(), open.end(), "DeathPanel"), open.end()) << open.dump();
    EXPECT_EQ(value(doublePending), "double");
    EXPECT_EQ(value(scene), "ReadyScene");
    // The reward of the last area cleared (the first level's areas pay 60, 90, 120, ...): the
    // gears' weapons may clear more than the first while the car is kept alive.
    const int cleared = value(reached).get<int>();
    ASSERT_GE(cleared, 1);
    EXPECT_FLOAT_EQ(value(coinAfter).get<float>(), value(coinBefore).get<float>() + 2 * (60 + 30 * (cleared - 1)));
    EXPECT_EQ(value(level), 0);
}

// A new player wins the first level through the screens with the videos a player would take
// (tests/fixtures/first_level_videos.jsonl, recorded by tools/battle/record_first_level.py --videos:
// free coins in every assembly, the acceleration, free power held on the accelerate button, and a
// revival after the car is destroyed once); the result's reward is doubled through a video and
// credited in the workshop, the second level is unlocked and announces the bomber it opens, and
// the level selector's fight button starts it.
TEST(FightLoopDrive, ANewPlayerWinsTheFirstLevelDoublesItsRewardAndStartsTheSecond) {
    Session s;
    s.AddFile(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/first_level_videos.jsonl");
    const int recorded = s.Count();
    // The workshop's guided sequences are not what this test is about.
    s.Add({{"cmd", "set"}, {"key", "tutorial.flags"}, {"value", {{"weapon", false}, {"car", false}}}});
    const int result = s.Get("battle.result");
    const int reached = s.Get("battle.houseIndex");
    const int panels = s.Get("ui.panels");
    const int coinBefore = s.Get("coin");
    const int doublePending = s.DoubleTheReward();
    const int workshop = s.Get("scene");
    const int coinAfter = s.Get("coin");
    const int maxLevel = s.Get("level.max");
    const int current = s.Get("level.current");
    s.Wait(100); // the new level's fight gears are announced 1.5 s after the workshop opens
    const int announced = s.Get("ui.panels");
    const int bomber = s.Add({{"cmd", "node"}, {"path", "UIRoot/NewFightPanel/Root/GearList/Gear_1"}});
    s.Click("UIRoot/NewFightPanel/Root/Close");
    s.Click("UIRoot/LevelPanel/Root/Play");
    s.Wait(300);
    const int battle = s.Get("scene");
    const int assembly = s.Get("battle.state");
    const int playing = s.Get("level.current");
    const auto a = s.Run();
    ASSERT_FALSE(a.empty());
    for (int i = 0; i < recorded; ++i) ASSERT_TRUE(a[static_cast<std::size_t>(i)]["ok"].get<bool>()) << i << a[i].dump();
    const auto value = [&](int i) { return a[static_cast<std::size_t>(i)]["value"]; };

    EXPECT_EQ(value(result), true);
    EXPECT_EQ(value(reached), 6); // past the last of the six areas
    EXPECT_TRUE(Contains(value(panels), "CompletePanel")) << value(panels).dump();
    EXPECT_EQ(value(doublePending), "double");
    EXPECT_EQ(value(workshop), "ReadyScene");
    // Twice the last area's coins (the first level's areas pay 60, 90, 120, ...).
    EXPECT_FLOAT_EQ(value(coinAfter).get<float>(), value(coinBefore).get<float>() + 2 * (60 + 30 * 5));
    EXPECT_EQ(value(maxLevel), 1);
    EXPECT_EQ(value(current), 1);
    EXPECT_TRUE(Contains(value(announced), "NewFightPanel")) << value(announced).dump();
    EXPECT_TRUE(a[static_cast<std::size_t>(bomber)]["ok"].get<bool>()) << a[bomber].dump();
    EXPECT_EQ(value(battle), "MainScene");
    EXPECT_EQ(value(assembly), "Assembly");
    EXPECT_EQ(value(playing), 1);
}
