// Faults the monkey soak (tools/soak/monkey.py) found, each played again through the driver.
#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Leaving a level by the settings' exit while its first assembly is still opening (the board's
// slide-in runs for almost three seconds) ends the level: the opening stops instead of reaching
// for the car the ending took away, and the result screen follows.
TEST(MonkeyFindings, LeavingALevelWhileItsBoardOpens) {
    GameBinary game;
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
