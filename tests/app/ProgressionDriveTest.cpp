// The whole progression tree built by the real boot over the real tables and save store, read
// and changed through the driver, and found again at the next start.
#include "app/GameBinary.h"

#include <gtest/gtest.h>

namespace {

std::string Gets(const std::vector<std::string>& keys) {
    std::string input;
    for (const std::string& key : keys) input += R"({"cmd":"get","key":")" + key + "\"}\n";
    return input;
}

TEST(ProgressionDrive, TheBootBuildsTheModelsAndTheDriverReadsThem) {
    GameBinary game;
    const std::vector<std::string> keys = {
        "coin", "diamond", "level.current", "level.max", "weapon.rank", "weapon.rank.Gear",
        "weapon.rank.Flamethrower", "weapon.rank.Gatling", "weapon.rank.Empty", "item.1001.lv", "item.1004.rank",
        "item.2003.lv", "study.1.lv", "attribute.102", "attribute.205", "fightgear.0", "box.5.2",
        "redpoint.Root|MagicCube", "item.1005.lv", "fightgear.4", "box.1.3", "attribute.300"};
    const std::string input = std::string(R"({"cmd":"wait","frames":5})") + "\n" + Gets(keys) +
                              R"({"cmd":"set","key":"coin","value":1234})" + "\n" +
                              R"({"cmd":"set","key":"diamond","value":-5})" + "\n" +
                              R"({"cmd":"get","key":"coin"})" + "\n" + R"({"cmd":"quit"})" + "\n";
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(), input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), keys.size() + 5) << run.out;
    const nlohmann::json expected[] = {400, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 1000, 0, 0, -1, 3};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(a[i + 1]["value"], expected[i]) << keys[i];
    for (std::size_t i = std::size(expected); i < keys.size(); ++i) EXPECT_FALSE(a[i + 1]["ok"]) << keys[i];
    const std::size_t after = keys.size() + 1;
    EXPECT_TRUE(a[after]["ok"]);
    EXPECT_FALSE(a[after + 1]["ok"]); // no negative amounts
    EXPECT_EQ(a[after + 2]["value"], 1234);

    // The wallet was saved on quit and comes back at the next start.
    const GameRun again = game.Run("--headless --drive --save-dir " + game.SaveDir(),
                                    std::string(R"({"cmd":"wait","frames":5})") + "\n" + Gets({"coin"}));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Answers(again.out).at(1)["value"], 1234);
}

} // namespace
