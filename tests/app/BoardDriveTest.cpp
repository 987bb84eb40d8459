#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// A new player agrees to the privacy terms (the consent covers the screen until then) and the
// workshop opens the battle by itself: the scripted first offer waits on the ready seats; the
// bought offers are dragged where the first guided sequence points (the drone gear beside the
// main gear, a level-1 gear beside it), and the second level-1 gear, held back by the sequence,
// stays where it is. (Two level-1 gears merge in the second house's sequence, TutorialDrive.)
TEST(BoardDrive, BoughtOffersAreDraggedWhereTheFirstSequencePointsAndNowhereElse) {
    GameBinary game;
    const std::string seats = "MainScene/GearControl/CarBG/SeatList/Seat_";
    const std::string ready = "MainScene/GearControl/ReadySeatList/ReadySeat_";
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":260}
{"cmd":"get","key":"board.seats"}
{"cmd":"get","key":"board.ready"}
{"cmd":"get","key":"fight.coin"}
{"cmd":"drag","fromPath":")" + ready + R"(0","toPath":")" + seats + R"(8"}
{"cmd":"wait","frames":30}
{"cmd":"drag","fromPath":")" + ready + R"(1","toPath":")" + seats + R"(9"}
{"cmd":"wait","frames":30}
{"cmd":"drag","fromPath":")" + ready + R"(2","toPath":")" + seats + R"(9"}
{"cmd":"wait","frames":30}
{"cmd":"get","key":"board.seats"}
{"cmd":"get","key":"fight.coin"}
)";
    const GameRun run = game.Run("--headless --drive --seed 3 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 14u) << run.out;
    for (const auto& a : answers) ASSERT_TRUE(a["ok"].get<bool>()) << a.dump();

    const auto& before = answers[3]["value"];
    ASSERT_EQ(before.size(), 20u);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i]["id"], i + 1);
    EXPECT_EQ(before[6]["gear"]["kind"], "Main");
    EXPECT_FALSE(before[6]["gear"]["canMove"].get<bool>());
    EXPECT_TRUE(before[7]["gear"].is_null());
    // Seats are laid row by row from the top left.
    EXPECT_LT(before[0]["screen"][0].get<float>(), before[1]["screen"][0].get<float>());
    EXPECT_LT(before[0]["screen"][1].get<float>(), before[5]["screen"][1].get<float>());

    const auto& offers = answers[4]["value"];
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0]["gear"]["creatId"], 402);
    EXPECT_EQ(offers[1]["gear"]["creatId"], 101);
    EXPECT_EQ(offers[2]["gear"]["creatId"], 101);
    const int coins = answers[5]["value"].get<int>();
    EXPECT_EQ(coins, 22 + 5);

    const auto& after = answers[12]["value"];
    EXPECT_EQ(after[7]["gear"]["creatId"], 402);
    EXPECT_EQ(after[8]["gear"]["kind"], "Level");
    EXPECT_EQ(after[8]["gear"]["lv"], 1); // no merge: the third offer was held back
    EXPECT_EQ(answers[13]["value"].get<int>(), coins - offers[0]["price"].get<int>() - offers[1]["price"].get<int>());
}

// "load" answers once the battle is ready for input: right after it the board has its main gear,
// the ready seats their offers and the assembly panel its sell area.
TEST(BoardDrive, TheBattleIsReadyWhenLoadAnswers) {
    GameBinary game;
    const std::string input = R"({"cmd":"wait","frames":120}
{"cmd":"load","scene":"MainScene"}
{"cmd":"get","key":"board.seats"}
{"cmd":"get","key":"board.ready"}
{"cmd":"node","path":"UIRoot/AssemblePanel/View/Root/Clean"}
)";
    const GameRun run = game.Run("--headless --drive --seed 3 --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 5u) << run.out;
    EXPECT_EQ(answers[1]["scene"], "MainScene");
    EXPECT_EQ(answers[2]["value"][6]["gear"]["kind"], "Main") << answers[2].dump();
    EXPECT_EQ(answers[3]["value"].size(), 3u) << answers[3].dump();
    EXPECT_TRUE(answers[4]["ok"].get<bool>()) << answers[4].dump();
}
