/*
 * Checks that message lookup fills named placeholders, and that a lookup which cannot succeed
 * returns the key itself and leaves a log line.
 */
#include "TestWorld.h"
#include "core/Texts.h"

namespace {

class TextsTest : public TestWorld {};

TEST_F(TextsTest, FillsPlaceholdersAndShowsTheKeyForWhatIsMissing) {
    EXPECT_EQ(Texts::Get("save.recordRestored", {{"name", "PlayerInfo"}}),
              "存档PlayerInfo已损坏，已从最近一次完好的备份恢复，损坏的数据已另行保存。");
    EXPECT_EQ(Texts::Get("input.limit", {{"limit", "12"}}), "最多只能输入12个字。");
    EXPECT_EQ(Texts::Get("no.such.message"), "no.such.message");
    EXPECT_TRUE(Logged("no message \"no.such.message\""));
    // The key exists, but one unfilled placeholder gives up the whole message, not just the gap.
    EXPECT_EQ(Texts::Get("save.recordRestored"), "save.recordRestored");
    EXPECT_TRUE(Logged("wants {name}, which was not given"));
    UseFixtureAssets(); // they hold no messages
    EXPECT_EQ(Texts::Get("save.cannotOpen"), "save.cannotOpen");
    EXPECT_TRUE(Logged("the messages Config/Texts.json cannot be read"));
}

} // namespace
