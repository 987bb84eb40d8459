// What the monkey soak (tools/soak/monkey.py) checks and the faults it found, each played through the driver.
#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

// Leaving a level by the settings' exit while its first assembly is still opening (the board's
// slide-in runs for almost three seconds) ends the level: the opening stops instead of reaching
// for the car the ending took away, and the result screen follows.
TEST(Soak, LeavingALevelWhileItsBoardOpensEndsIt) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":100}
{"cmd":"click","path":"UIRoot/LevelPanel/Root/Play"}
{"cmd":"wait","frames":40}
{"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Setting"}
{"cmd":"click","path":"UIRoot/SettingPanel/Root/Exit"}
{"cmd":"get","key":"battle.state"}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"ui.panels"}
{"cmd":"click","path":"UIRoot/CompletePanel/View/Root/ReturnBtn"}
{"cmd":"wait","frames":200}
{"cmd":"get","key":"scene"}
)";
    const GameRun run = game.Run("--headless --drive --seed 1 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 13u) << run.out;
    EXPECT_EQ(a[7]["value"], "Ending");
    const auto& panels = a[9]["value"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "CompletePanel"), panels.end()) << panels.dump();
    EXPECT_EQ(std::find(panels.begin(), panels.end(), "AssemblePanel"), panels.end()) << panels.dump();
    EXPECT_TRUE(a[10]["ok"].get<bool>()) << a[10].dump();
    EXPECT_EQ(a[12]["value"], "ReadyScene");
}

// Going to the battle and back twice leaves the same nodes and event listeners alive at each switch
// of the same kind: what the scenes made went with them (the counts the soak compares).
TEST(Soak, SceneSwitchesLeaveTheSameCountsBehind) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":100}
{"cmd":"load","scene":"MainScene"}
{"cmd":"wait","frames":300}
{"cmd":"load","scene":"ReadyScene"}
{"cmd":"wait","frames":100}
{"cmd":"load","scene":"MainScene"}
{"cmd":"wait","frames":300}
{"cmd":"load","scene":"ReadyScene"}
{"cmd":"wait","frames":100}
{"cmd":"get","key":"scene.switches"}
{"cmd":"get","key":"nodes.live"}
{"cmd":"get","key":"events.listeners"}
)";
    const GameRun run = game.Run("--headless --drive --seed 2 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 14u) << run.out;
    std::vector<nlohmann::json> toBattle, toWorkshop;
    for (const auto& s : a[11]["value"]) {
        if (s["to"] == "MainScene") toBattle.push_back(s);
        if (s["from"] == "MainScene") toWorkshop.push_back(s);
    }
    ASSERT_EQ(toBattle.size(), 2u) << a[11].dump();
    ASSERT_EQ(toWorkshop.size(), 2u) << a[11].dump();
    for (const auto* pair : {&toBattle, &toWorkshop}) {
        const auto& first = (*pair)[0];
        const auto& second = (*pair)[1];
        auto panels = [](const nlohmann::json& s) {
            auto names = s["panels"].get<std::vector<std::string>>();
            std::sort(names.begin(), names.end());
            return names;
        };
        EXPECT_EQ(panels(first), panels(second));
        EXPECT_EQ(first["nodes"], second["nodes"]) << first.dump() << "\n" << second.dump();
        EXPECT_EQ(first["listeners"], second["listeners"]) << first.dump() << "\n" << second.dump();
        EXPECT_GT(first["nodes"].get<int>(), 0);
    }
    EXPECT_GT(a[12]["value"].get<int>(), toWorkshop[1]["nodes"].get<int>()) << "the workshop's own nodes are alive now";
    EXPECT_GT(a[13]["value"].get<int>(), 0);
}
