#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

// The first level runs by itself through the driver, with no weapons (a player past the guided
// sequences, which would hold the fight button back): the assembly
// opens after the start, the fight button starts the fight, the car drives, the zombies come in
// and hit it; the car dies, the revival offer's video is watched (revived), the car dies again and
// the level is lost; the completion screen returns to the workshop.
TEST(BattleDrive, TheFirstLevelRunsToALossWithOneRevival) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":60}
{"cmd":"load","scene":"MainScene"}
{"cmd":"wait","frames":30}
{"cmd":"get","key":"battle.state"}
{"cmd":"wait","frames":200}
{"cmd":"get","key":"battle.state"}
{"cmd":"get","key":"camera.mode"}
{"cmd":"get","key":"car"}
{"cmd":"click","path":"UIRoot/AssemblePanel/View/Root/FightBtn"}
{"cmd":"wait","frames":150}
{"cmd":"get","key":"battle.state"}
{"cmd":"get","key":"camera.mode"}
{"cmd":"wait","frames":900}
{"cmd":"get","key":"car"}
{"cmd":"get","key":"battle.enemies"}
{"cmd":"get","key":"battle.house"}
{"cmd":"set","key":"car.hp","value":10}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"battle.state"}
{"cmd":"click","path":"UIRoot/DeathPanel/View/Root/FreePower"}
{"cmd":"wait","frames":640}
{"cmd":"get","key":"battle.state"}
{"cmd":"get","key":"car"}
{"cmd":"set","key":"car.hp","value":10}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"battle.state"}
{"cmd":"get","key":"battle.result"}
{"cmd":"wait","frames":200}
{"cmd":"click","path":"UIRoot/CompletePanel/View/Root/ReturnBtn"}
{"cmd":"wait","frames":200}
{"cmd":"get","key":"scene"}
{"cmd":"get","key":"battle.state"}
)";
    const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 34u) << run.out;
    for (const auto& answer : a) ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();

    EXPECT_EQ(a[5]["value"], "Assembly"); // load answers once the first assembly is open
    EXPECT_EQ(a[7]["value"], "Assembly");
    EXPECT_EQ(a[8]["value"], "WorkShop");
    EXPECT_FALSE(a[9]["value"]["isMove"].get<bool>());
    EXPECT_EQ(a[12]["value"], "Fighting");
    EXPECT_EQ(a[13]["value"], "Fight");

    const auto& car = a[15]["value"];
    EXPECT_GT(car["vx"].get<float>(), 0);
    EXPECT_LT(car["hp"].get<float>(), car["fullHp"].get<float>()); // the zombies reached it
    const auto& enemies = a[16]["value"];
    ASSERT_GE(enemies.size(), 2u);
    bool climbed = false;
    for (const auto& e : enemies) {
        EXPECT_EQ(e["kind"], "CloseAttack");
        EXPECT_GT(e["x"].get<float>(), car["x"].get<float>());
        climbed = climbed || e["y"].get<float>() > 0.3f;
    }
    EXPECT_TRUE(climbed) << enemies.dump(); // one stands on another
    EXPECT_FALSE(a[17]["value"]["hasBuild"].get<bool>());

    EXPECT_EQ(a[20]["value"], "Revival");
    EXPECT_EQ(a[23]["value"], "Fighting");
    EXPECT_FALSE(a[24]["value"]["dead"].get<bool>());
    EXPECT_GT(a[24]["value"]["hp"].get<float>(), 10); // refilled
    EXPECT_EQ(a[27]["value"], "Ending");
    EXPECT_EQ(a[28]["value"], false);
    EXPECT_EQ(a[32]["value"], "ReadyScene");
    EXPECT_TRUE(a[33]["value"].is_null());
}

// The first offer of a new player, the drone gear, bought and set beside the main gear where the
// first guided sequence leads it (then a level-1 gear beside it, and the fight button through
// the sequence's overlay): in the fight it charges, its drones fly and shoot, and the zombies of
// the first area die of it; the driver sees the drones, the charge and the damage dealt.
TEST(BattleDrive, TheFirstOffersDroneGearFightsTheFirstArea) {
    GameBinary game;
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":260}
{"cmd":"drag","fromPath":"MainScene/GearControl/ReadySeatList/ReadySeat_0","toPath":"MainScene/GearControl/CarBG/SeatList/Seat_8"}
{"cmd":"wait","frames":30}
{"cmd":"drag","fromPath":"MainScene/GearControl/ReadySeatList/ReadySeat_1","toPath":"MainScene/GearControl/CarBG/SeatList/Seat_9"}
{"cmd":"wait","frames":30}
{"cmd":"tap","path":"UIRoot/AssemblePanel/View/Root/FightBtn"}
{"cmd":"wait","frames":150}
{"cmd":"get","key":"battle.damageDealt"}
{"cmd":"wait","frames":240}
{"cmd":"get","key":"board.seats"}
{"cmd":"wait","frames":600}
{"cmd":"get","key":"battle.projectiles"}
{"cmd":"wait","frames":2400}
{"cmd":"get","key":"battle.damageDealt"}
{"cmd":"get","key":"battle.houseIndex"}
)";
    const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 17u) << run.out;
    for (const auto& answer : a) ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_FLOAT_EQ(a[9]["value"].get<float>(), 0);
    const auto& drone = a[11]["value"][7]["gear"];
    ASSERT_FALSE(drone.is_null()) << a[11].dump();
    EXPECT_EQ(drone["funcId"], 401);
    EXPECT_LT(drone["progress"].get<float>(), 1);
    const auto& live = a[13]["value"];
    EXPECT_GE(live["drones"].get<int>(), 1) << live.dump();
    EXPECT_GT(a[15]["value"].get<float>(), 0);
    EXPECT_GE(a[16]["value"].get<int>(), 1); // the first area was cleared
}

// A new player wins the first level: the recorded session buys the offers it can pay for in each
// assembly, sets them beside the gears on the board (merging equal level gears), presses fight
// and waits for the next assembly, six areas long (tests/fixtures/first_level_win.jsonl).
TEST(BattleDrive, ANewPlayerWinsTheFirstLevel) {
    std::ifstream file(std::string(GEARCAR_SOURCE_DIR) + "/tests/fixtures/first_level_win.jsonl");
    ASSERT_TRUE(file);
    std::stringstream input;
    input << file.rdbuf();
    GameBinary game;
    const GameRun run = game.Run("--headless --drive --seed 5 --save-dir " + game.SaveDir(), input.str());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_GE(a.size(), 3u) << run.out;
    for (const auto& answer : a) ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(a[a.size() - 3]["value"], 6); // past the last of the six areas
    EXPECT_GT(a[a.size() - 2]["value"].get<float>(), 0);
    EXPECT_EQ(a.back()["value"], true);
}

// The settings cog stays on screen in a fight and out of the board's way while it is edited: its
// button (130 × 130) covers no seat (188 apart, so 94 each side of a centre).
TEST(BattleDrive, TheSettingsCogLeavesTheBoardFree) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":100}
{"cmd":"click","path":"UIRoot/LevelPanel/Root/Play"}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"battle.state"}
{"cmd":"node","path":"UIRoot/MainPanel/Root/Top/Setting"}
{"cmd":"get","key":"board.seats"}
)";
    const GameRun run = game.Run("--headless --drive --seed 1 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 8u) << run.out;
    ASSERT_EQ(a[5]["value"], "Assembly");
    ASSERT_TRUE(a[6]["active"].get<bool>()) << a[6].dump();
    const float x = a[6]["screen"][0].get<float>(), y = a[6]["screen"][1].get<float>();
    EXPECT_TRUE(x - 65 >= 0 && x + 65 <= 1080 && y - 65 >= 0 && y + 65 <= 2340) << x << ", " << y;
    ASSERT_EQ(a[7]["value"].size(), 20u);
    for (const auto& seat : a[7]["value"]) {
        const float sx = seat["screen"][0].get<float>(), sy = seat["screen"][1].get<float>();
        EXPECT_TRUE(std::abs(sx - x) >= 65 + 94 || std::abs(sy - y) >= 65 + 94)
            << "the cog at " << x << ", " << y << " covers seat " << seat["id"];
    }
}
