#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The gallery's widgets through the driver: a click focuses the input field, typed Chinese text
// is kept up to the limit and the cut is said in the message pop-up; toggles flip by click.
TEST(WidgetsDrive, TheInputFieldTakesChineseTextAndSaysItsLimit) {
    GameBinary game;
    const GameRun run = game.Run("--headless --drive --scene Widgets --save-dir " + game.SaveDir(),
                                 R"({"cmd":"text","text":"x"}
{"cmd":"click","path":"Widgets/Panel/Input"}
{"cmd":"text","text":"齿轮战车"}
{"cmd":"text","text":"一二三四五六七八九十"}
{"cmd":"get","key":"ui.tip"}
{"cmd":"text","text":"\u0007\n"}
{"cmd":"click","path":"Widgets/Panel/Toggles/Sound"}
{"cmd":"get","key":"ui.panels"}
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = Answers(run.out);
    ASSERT_EQ(a.size(), 8u) << run.out;
    EXPECT_FALSE(a[0]["ok"]) << "no field has the focus yet";
    EXPECT_TRUE(a[1]["ok"]) << a[1];
    EXPECT_EQ(a[2]["value"], "齿轮战车");
    EXPECT_EQ(a[3]["value"], "齿轮战车一二三四五六七八");
    EXPECT_EQ(a[3]["taken"], 8);
    EXPECT_TRUE(a[3]["cut"]);
    EXPECT_EQ(a[3]["limit"], 12);
    EXPECT_EQ(a[4]["value"], "最多只能输入12个字。");
    EXPECT_EQ(a[5]["dropped"], 2);
    EXPECT_EQ(a[5]["value"], "齿轮战车一二三四五六七八");
    EXPECT_TRUE(a[6]["ok"]) << a[6];
    EXPECT_EQ(a[7]["value"], nlohmann::json::array({"TipPanel"}));
}

} // namespace
