// The workshop driven from outside like a player: the bottom bar, an upgrade, the volumes and the
// redeem code, and all of it found again at the next start.
#include "app/GameBinary.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Six requests, so every script that splices it in shifts its later answers by six: in the first
// run below they are answers 11 to 16, in the second 4 to 9. It ends with a newline, which lets
// the next request follow directly. The closing wait gives the redemption time to finish before
// the coins are read.
const std::string kRedeem = R"({"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Setting"}
{"cmd":"click","path":"UIRoot/SettingPanel/Root/Reward"}
{"cmd":"click","path":"UIRoot/CDKEYPanel/Root/InputField"}
{"cmd":"text","text":"gc2026"}
{"cmd":"click","path":"UIRoot/CDKEYPanel/Root/Reward"}
{"cmd":"wait","seconds":1.5}
)";

// Both runs use the same save directory, so whatever the second one reports can only have come
// from what the first one saved. The second run repeats the whole redemption to show that the used
// code is remembered along with the coins, the item level and the volume.
TEST(WorkshopDrive, UpgradesVolumesAndTheRedeemCodeSurviveARestart) {
    GameBinary game;
    // Has to come before the first run: the script taps the workshop's buttons freely, and a
    // guided sequence would get in its way.
    ASSERT_TRUE(game.SkipTutorials());
    const std::string first = R"({"cmd":"wait","frames":1}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":200}
{"cmd":"get","key":"ui.panels"}
{"cmd":"set","key":"coin","value":100000}
{"cmd":"tap","path":"UIRoot/MainPanel/Root/BottomRoot/Btns/WorkShop"}
{"cmd":"wait","frames":40}
{"cmd":"get","key":"ui.panels"}
{"cmd":"tap","path":"UIRoot/WeaponPanel/Root/Upgrade/CarItemCom/Image"}
{"cmd":"get","key":"item.1001.lv"}
{"cmd":"set","key":"audio.volume.music","value":0.25}
)" + kRedeem + R"({"cmd":"get","key":"coin"}
{"cmd":"quit"}
)";
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), first);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 19u) << run.out;
    EXPECT_EQ(a[3]["value"], nlohmann::json::array({"MainPanel", "LevelPanel"}));
    EXPECT_EQ(a[7]["value"], nlohmann::json::array({"MainPanel", "WeaponPanel"}));
    EXPECT_EQ(a[9]["value"], 1);
    // These are the answers of the spliced redeem steps; the coin balance follows them at 17.
    for (std::size_t i = 11; i < 17; ++i) EXPECT_TRUE(a[i]["ok"]) << a[i];
    const double coins = a[17]["value"].get<double>();
    // The exact price is left open: the balance is 100000 - price + 200, so the bound of 99000
    // holds for any price below 1200. The precise figure is kept in coins for the comparison after
    // the restart.
    EXPECT_GT(coins, 100000 - 1000) << "the upgrade's price, then the code's 200 coins";

    const GameRun again = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":200}
{"cmd":"get","key":"coin"}
{"cmd":"get","key":"item.1001.lv"}
{"cmd":"get","key":"audio.volume.music"}
)" + kRedeem + R"({"cmd":"get","key":"ui.tip"}
{"cmd":"get","key":"coin"}
)");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto b = Answers(again.out);
    ASSERT_EQ(b.size(), 12u) << again.out;
    // Read before the code is entered again, so this compares the saved balance alone; the last
    // check below reads it once more after the refused code.
    EXPECT_EQ(b[1]["value"].get<double>(), coins);
    EXPECT_EQ(b[2]["value"], 1);
    EXPECT_FLOAT_EQ(b[3]["value"].get<float>(), 0.25f);
    EXPECT_EQ(b[10]["value"], "兑换码已经领取过了！");
    EXPECT_EQ(b[11]["value"].get<double>(), coins);
}

// A save of a player past the scripted first fight (which holds the settings back) and the car's
// guided upgrade.
void MakeVeteran(GameBinary& game) {
    // The export needs a save to read, so the game runs once first. Accepting the privacy panel
    // here also spares the callers' scripts that click. The ASSERT macros only leave this
    // function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop their own test.
    ASSERT_EQ(game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":1}
{"cmd":"click","path":"UIRoot/PrivacyPanel/Root/Yes"}
{"cmd":"wait","frames":10}
)").exitCode, 0);
    const GameRun exported = game.Run("save export --save-dir " + game.SaveDir());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The save is edited through its exported form: only the two flags change, and all other
    // records go back as they came out.
    nlohmann::json records = nlohmann::json::parse(exported.out);
    records["PlayerInfo"]["ShowNewTutorial"] = false;
    records["PlayerInfo"]["ShowCarTutorial"] = false; // its guided sequence would cover the workshop
    const std::string file = game.SaveDir() + "/veteran.json";
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before the import opens it in another process.
    std::ofstream(file) << records.dump();
    ASSERT_EQ(game.Run("save import --save-dir " + game.SaveDir() + " " + file).exitCode, 0);
}

// One round trip in a single process: workshop, fight, exit through the settings, result screen,
// workshop. The Setting button is the same node in both scenes, and the waits after each scene
// change let the new scene come up before the next click or query.
TEST(WorkshopDrive, PlayLeavesForTheFightAndTheWorkshopComesBackFresh) {
    GameBinary game;
    ASSERT_NO_FATAL_FAILURE(MakeVeteran(game));

    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":1}
{"cmd":"wait","frames":1}
{"cmd":"wait","frames":200}
{"cmd":"node","path":"UIRoot/SettingPanel/Root/Exit"}
{"cmd":"click","path":"UIRoot/LevelPanel/Root/Play"}
{"cmd":"wait","frames":200}
{"cmd":"get","key":"scene"}
{"cmd":"node","path":"UIRoot/MainPanel/Root/BottomRoot"}
{"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Setting"}
{"cmd":"wait","frames":30}
{"cmd":"click","path":"UIRoot/SettingPanel/Root/Exit"}
{"cmd":"wait","frames":300}
{"cmd":"click","path":"UIRoot/CompletePanel/View/Root/ReturnBtn"}
{"cmd":"wait","frames":300}
{"cmd":"get","key":"scene"}
{"cmd":"get","key":"ui.panels"}
{"cmd":"node","path":"UIRoot/MainPanel/Currency"}
{"cmd":"node","path":"UIRoot/MainPanel/Root/BottomRoot"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 18u) << run.out;
    // A failed answer is the expected one here: the path leads into a panel that has not been
    // opened, so the node is not found. The same path is clicked successfully at answer 10, once
    // the settings are open in the fight.
    EXPECT_FALSE(a[3]["ok"]) << "no settings open in the workshop";
    EXPECT_EQ(a[6]["value"], "MainScene");
    EXPECT_FALSE(a[7]["active"]) << "the bottom bar hides for the fight";
    EXPECT_TRUE(a[10]["ok"]) << "the exit button shows during the fight: " << a[10];
    EXPECT_TRUE(a[12]["ok"]) << a[12];
    EXPECT_EQ(a[14]["value"], "ReadyScene");
    // The same two panels as at a normal start: neither the settings nor the result screen is left
    // open after the return.
    EXPECT_EQ(a[15]["value"], nlohmann::json::array({"MainPanel", "LevelPanel"}));
    EXPECT_TRUE(a[16]["active"]);
    EXPECT_TRUE(a[17]["active"]);
}

// The settings' feedback button answers: no feedback service exists yet, and it says so.
TEST(WorkshopDrive, TheFeedbackButtonSaysItIsNotOpenYet) {
    GameBinary game;
    ASSERT_NO_FATAL_FAILURE(MakeVeteran(game));
    // The tip is read right after the click, with no wait between them, so the message has to be
    // set by the click itself.
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":200}
{"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Setting"}
{"cmd":"wait","frames":30}
{"cmd":"click","path":"UIRoot/SettingPanel/Root/Question"}
{"cmd":"get","key":"ui.tip"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 5u) << run.out;
    EXPECT_TRUE(a[3]["ok"]) << a[3];
    EXPECT_EQ(a[4]["value"], "该功能尚未开启");
}

// The shop from outside: the main panel's 商店 button, the resources tab, a watched video for the
// free diamonds (the day's first pays double), and the day's count found again at the next start.
TEST(WorkshopDrive, TheShopsFreeDiamondsArePaidForAWatchedVideo) {
    GameBinary game;
    ASSERT_NO_FATAL_FAILURE(MakeVeteran(game));
    // The diamonds are set to 0 first, so the balance read at the end is the reward alone. The
    // button only leaves an ad pending; the "ad" request then plays the viewer's part and reports
    // it as watched, and the wait lets the reward arrive.
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":200}
{"cmd":"set","key":"diamond","value":0}
{"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Shop"}
{"cmd":"wait","frames":40}
{"cmd":"click","path":"UIRoot/ShopPanel/Root/BtnList/Resource"}
{"cmd":"click","path":"UIRoot/ShopPanel/Root/ResourcesRoot/Diamond/Get"}
{"cmd":"click","path":"UIRoot/ResourcesItemPanel/Root/ADButton"}
{"cmd":"get","key":"ads.pending"}
{"cmd":"ad","watch":true}
{"cmd":"wait","seconds":1.5}
{"cmd":"get","key":"diamond"}
{"cmd":"get","key":"ui.panels"}
{"cmd":"quit"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 13u) << run.out;
    for (const auto& answer : a) ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(a[7]["value"], "Diamond");
    // The asset's 30 doubled for the first use of the day: 2 * 30 = 60. An undoubled reward would
    // leave 30.
    EXPECT_EQ(a[10]["value"].get<double>(), 60) << "twice the 30 diamonds of the resources asset";
    EXPECT_EQ(a[11]["value"], nlohmann::json::array({"MainPanel", "ShopPanel"}));

    // Opens the same item panel on the same save but watches nothing: the hidden double mark is
    // enough to show that the first use was saved.
    const GameRun again = game.Run("--headless --drive --save-dir " + game.SaveDir(), R"({"cmd":"wait","frames":200}
{"cmd":"click","path":"UIRoot/MainPanel/Root/Top/Shop"}
{"cmd":"wait","frames":40}
{"cmd":"click","path":"UIRoot/ShopPanel/Root/BtnList/Resource"}
{"cmd":"click","path":"UIRoot/ShopPanel/Root/ResourcesRoot/Diamond/Get"}
{"cmd":"node","path":"UIRoot/ResourcesItemPanel/Root/Num/DoubleIcon"}
)");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto b = Answers(again.out);
    ASSERT_EQ(b.size(), 6u) << again.out;
    EXPECT_FALSE(b[5]["active"]) << "the day's first use is gone: no double mark";
}

} // namespace
