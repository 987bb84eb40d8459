// The boot waits on the loading screen while the account sign-in fails, and a retry once the
// account service answers boots on to the workshop.
#include "app/GameBinary.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// One run covers both halves: sign-in is set to fail from the start, then the mode is switched and
// the retry button clicked while the game is still running.
TEST(AccountDrive, AFailedSignInWaitsOnTheRetryButtonAndARetryThatSignsInBootsOn) {
    GameBinary game;
    ASSERT_TRUE(game.SkipTutorials());
    const std::string settings = game.SaveDir() + "/settings.json";
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before the game starts.
    std::ofstream(settings) << R"({"account.mode": "fail"})";
    const GameRun run = game.Run("--headless --drive --seed 3 --settings " + settings + " --save-dir " + game.SaveDir(),
                                 R"({"cmd":"wait","frames":1}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":120}
{"cmd":"get","key":"account.state"}
{"cmd":"get","key":"boot.state"}
{"cmd":"node","path":"UIRoot/LoadPanel/Root/ResetBtn"}
{"cmd":"set","key":"account.mode","value":"signed-in"}
{"cmd":"click","path":"UIRoot/LoadPanel/Root/ResetBtn"}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"account.state"}
{"cmd":"get","key":"scene"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    // Eleven commands give eleven answers in order, counted from 0: a[3] is the account state
    // before the retry and a[9] the same key after it.
    ASSERT_EQ(a.size(), 11u) << run.out;
    EXPECT_EQ(a[3]["value"], "failed");
    EXPECT_EQ(a[4]["value"], "waitingForServices");
    EXPECT_EQ(a[5]["active"], true);
    EXPECT_TRUE(a[7]["ok"].get<bool>()) << a[7];
    EXPECT_EQ(a[9]["value"], "signed-in");
    EXPECT_EQ(a[10]["value"], "ReadyScene");
}
