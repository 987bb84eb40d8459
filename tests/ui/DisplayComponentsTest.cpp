/*
 * Builds small interface widgets from JSON scenes and checks what they show when their data, the
 * clock or a pointer press changes. Red-point badges take their state from the shared
 * RedPointTree, which the fixture resets before each test. The other tests cover the countdown to
 * midnight, the layout of a reward row and the feedback of a pressed button. One test runs in a
 * child process, because what it checks happens while the program exits.
 */
#include "TestWorld.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progression/RedPointTree.h"
#include "ui/framework/UITool.h"
#include "ui/widgets/CurrencyTip.h"
#include "ui/widgets/LockTimeUI.h"
#include "ui/widgets/RedPoint.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class DisplayComponents : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The tree is a static shared by all tests of the process, so counts left by one would
        // light the badges of the next.
        RedPointTree::Reset();
    }
};

TEST_F(DisplayComponents, ARedPointShowsItsNodesCountAndHidesAtZero) {
    gc::Node* n = BuildInScene(R"({"name": "Badge", "components": [{"type": "RedPoint", "ShowNum": true,
        "InputNodeName": "Root|MagicCube"}], "children": [{"name": "Dot", "children": [
        {"name": "Num", "components": [{"type": "Text"}]}]}]})");
    auto* badge = n->Get<RedPoint>();
    std::vector<bool> heard;
    // Registering calls the listener at once with the current state, which is why the first value
    // in heard is false although no count has been set yet.
    badge->AddStateChangeEvt([&](bool on) { heard.push_back(on); });
    const struct {
        int count;
        bool shown;
        const char* text;
    } cases[] = {{150, true, "99+"}, {99, true, "99"}, {0, false, nullptr}, {3, true, "3"}};
    // The count is set on the child node 0 while the badge follows its parent, so each case also
    // checks that counts travel up the tree. 150 is capped to "99+" and 99 is the largest number
    // written out. The 3 after the 0 shows that a hidden badge comes back.
    for (const auto& c : cases) {
        RedPointTree::Inst().SetRedPointCnt("Root|MagicCube|0", c.count);
        EXPECT_EQ(badge->State(), c.shown) << c.count;
        EXPECT_EQ(n->Find("Dot")->ActiveSelf(), c.shown) << c.count;
        if (c.text) {
            EXPECT_EQ(n->Find("Dot/Num")->Get<gc::Text>()->GetText(), c.text);
        }
    }
    EXPECT_EQ(heard.front(), false) << "a new listener hears the state at once";
    EXPECT_EQ(heard.back(), true);
    // Following another node leaves the first.
    badge->RefreshRedPoint("Root|Study");
    // Root|MagicCube still counts 3 here, so the badge can be off only because it now reads
    // Root|Study. The 7 set next must not reach it either.
    EXPECT_FALSE(badge->State());
    RedPointTree::Inst().SetRedPointCnt("Root|MagicCube|0", 7);
    EXPECT_FALSE(badge->State());
    EXPECT_FALSE(BuildInScene(R"({"name": "Off", "components": [{"type": "RedPoint"}], "children": [{"name": "Dot"}]})")
                     ->ActiveSelf())
        << "a badge without a node is off";
}

// Ends the process with code 3 if it is ever torn down.
class TeardownProbe : public gc::Component {
public:
    // _Exit ends the process without running static destructors or exit handlers, so code 3 cannot
    // be replaced by the code passed to std::exit.
    void OnDestroy() override { std::_Exit(3); }
};

// A program that leaves its scene open when it ends (a badge following the red-point tree and a
// camera in the camera list, both made after the engine) exits cleanly: the scene is not torn
// down among the statics' destructors, after the tree and the list are gone. The child process
// runs this test from its start, so its statics are made in this order.
TEST_F(DisplayComponents, ASceneLeftOpenAtExitIsNotTornDownAfterWhatItReaches) {
    // The threadsafe style starts the test program again for the child instead of continuing from
    // a plain fork, which would carry over the statics already made here.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells the outcomes apart: 0 when the badge was lit and the scene was left
    // alone, 4 when the badge was off, 3 when the scene was torn down.
    EXPECT_EXIT(
        {
            gc::Node* n = BuildInScene(R"({"name": "Badge", "components": [{"type": "RedPoint",
                "InputNodeName": "Root|MagicCube"}, {"type": "Camera"}], "children": [{"name": "Dot"}]})");
            n->Add<TeardownProbe>();
            RedPointTree::Inst().SetRedPointCnt("Root|MagicCube|0", 2);
            Frames(1);
            std::exit(n->Get<RedPoint>()->State() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(DisplayComponents, TheMidnightCountdownReadsWhatIsLeftOfTheLocalDay) {
    // A moment at 23:59:30 local time of some day.
    const std::int64_t day = gc::Clock::UnixEpochTicks + std::int64_t{20'454} * 86'400 * 10'000'000;
    // 23:59:30 is 23 * 3600 + 59 * 60 + 30 = 86,370 seconds into the day, at 10,000,000 ticks a
    // second.
    const std::int64_t lateLocal = day + std::int64_t{86'370} * 10'000'000;
    // SecondsToMidnight takes UTC ticks and applies the local offset itself, so the offset is
    // taken off here and the result holds in any time zone.
    const std::int64_t utc = lateLocal - gc::Clock::LocalOffsetTicks(lateLocal);
    EXPECT_EQ(LockTimeUI::SecondsToMidnight(utc), 30);
    // Exactly at midnight the whole new day is left, not 0.
    EXPECT_EQ(LockTimeUI::SecondsToMidnight(day - gc::Clock::LocalOffsetTicks(day)), 86'400);
}

TEST_F(DisplayComponents, ARewardRowFillsTwoLinesAndHidesNothingAmounts) {
    const std::string text = R"({"name": "T", "components": [{"type": "Text"}]})";
    gc::Node* n = BuildInScene(R"({"name": "Row", "components": [{"type": "CurrencyTip", "LineNum": 2}], "children": [
        {"name": "Group1"}, {"name": "Group2"}, )" + text + "," + text + "," + text + "," + text + "]}");
    auto* tip = n->Get<CurrencyTip>();
    ASSERT_EQ(tip->Currents.size(), 4u);
    // The zero amount hides its text and takes no place in the row: 1500 and 5 fill Group1, and 7
    // moves on to Group2.
    tip->RefreshData({1500, 0, 5, 7}, 20);
    const auto parentOf = [&](int i) { return tip->Currents[static_cast<std::size_t>(i)]->node()->Parent()->Name(); };
    EXPECT_EQ(parentOf(0), "Group1");
    EXPECT_FALSE(tip->Currents[1]->node()->ActiveSelf());
    EXPECT_EQ(parentOf(2), "Group1");
    EXPECT_EQ(parentOf(3), "Group2");
    // 1500 is shortened to 1.5K, and the second argument, 20, is appended to the first amount in
    // green.
    EXPECT_EQ(tip->Currents[0]->GetText(), "1.5K<color=#00ff00>(+20)</color>");
    // The second text was hidden by the zero above; a refresh with an amount for it must show it
    // again in the first line.
    tip->RefreshData({1, 2});
    EXPECT_EQ(parentOf(1), "Group1");
    EXPECT_EQ(tip->Currents[1]->GetText(), "2");
}

TEST_F(DisplayComponents, APressOnAButtonWithAHelperSqueezesIt) {
    gc::Node* n = BuildInScene(R"({"name": "Screen", "components": [{"type": "Canvas"}, {"type": "UITool"}], "children": [
        {"name": "Ok", "components": [{"type": "RectTransform", "size": [200, 100]}, {"type": "Image"},
                                      {"type": "Button"}, {"type": "ButtonHelper"}]},
        {"name": "Plain", "pos": [0, 300], "components": [{"type": "RectTransform", "size": [200, 100]}, {"type": "Image"},
                                                          {"type": "Button"}]}]})");
    // Ok is pressed last so that its punch is still running when the scale is read below. Down and
    // Up get a frame each, so they are handled as separate events.
    for (const char* name : {"Plain", "Ok"}) {
        gc::Input::Push({gc::PointerEvent::Type::Down, n->Find(name)->Get<gc::RectTransform>()->ScreenCenter()});
        Frames(1);
        gc::Input::Push({gc::PointerEvent::Type::Up, n->Find(name)->Get<gc::RectTransform>()->ScreenCenter()});
        Frames(1);
    }
    EXPECT_EQ(UITool::HasSelectObj(), true);
    const auto& lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ok"), 1) << "the pressed object's name";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Plain"), 0) << "a button without a helper gives no feedback";
    EXPECT_LT(n->Find("Ok")->LocalScale().x, 1.0f) << "squeezed while the punch runs";
    // A third of a second is enough for the punch to end, and the scale must return to 1 without a
    // remainder.
    Frames(20);
    EXPECT_FLOAT_EQ(n->Find("Ok")->LocalScale().x, 1.0f);
}

} // namespace
