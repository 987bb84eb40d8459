/*
 * Runs UIRoot, several of its panels and the long-press button against loaded player data,
 * stepping time at 60 frames a second. SetUp loads the data, builds the root and records panel
 * events in a list; the tests then open and close panels by type and compare sort orders, stored
 * data and that list. Timed behaviour is checked shortly before and shortly after its deadline, so
 * the frame counts belong together and changing one shifts the checks after it.
 */
#include "core/SaveWorld.h"
#include "core/EvtDispatcher.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/LongPressButton.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/PrivacyPanel.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A stand-in for a plain page.
class PagePanel : public BasePanel {};
// A subclass is not its base for UIRoot.
class OtherPagePanel : public PagePanel {};

class UIRootTest : public SaveWorld {
protected:
    // The data is loaded and the tutorial flags are cleared before UIRoot is built, so the root
    // starts on a known state. The two test panels are registered here because they exist only in
    // this test.
    void SetUp() override {
        SaveWorld::SetUp();
        gc::ComponentRegistry::Register<PagePanel>("PagePanel");
        gc::ComponentRegistry::Register<OtherPagePanel>("OtherPagePanel");
        DataContral::LoadData(nullptr);
        ClearTutorialFlags();
        BuildInScene(R"({"name": "UIRoot", "components": [{"type": "UIRoot"}]})");
        ASSERT_TRUE(UIRoot::Inst);
        // The key pairs this fixture with the event number, so the two listeners stay distinct.
        // The lambda copies e, since the loop variable is gone by the time an event arrives.
        for (Events e : {Events::OnNewPanelAdd, Events::OnBackMainPanel})
            EvtDispatcher::AddListener(e, EvtCallback::Keyed(this, static_cast<int>(e), [this, e](const EvtParam&) {
                                           events.push_back(e == Events::OnNewPanelAdd ? "add" : "back");
                                       }));
    }
    UIRoot& Root() { return *UIRoot::Inst; }
    // The workshop's main panel alone: it opens on its level selector, which these tests close
    // again (and let its return to the main panel pass) before they start counting.
    MainPanel* AddMain() {
        // Opening the main panel and closing its level selector leave events of their own. The
        // list is therefore set to a single "add", as if only the main panel had been opened.
        MainPanel* main = Root().Add<MainPanel>();
        Root().Close<LevelPanel>();
        Frames(1);
        events = {"add"};
        return main;
    }
    // Panel events in the order they arrived: "add" for a new panel, "back" for a return to the
    // main panel.
    std::vector<std::string> events;
};

TEST_F(UIRootTest, OpensPanelsByExactClassWithSortOrdersGrowingByThree) {
    PagePanel* page = Root().Add<PagePanel>();
    // The tutorial overlay presets its order above the panels and takes none of theirs.
    TutorialPanel* tutorial = Root().Add<TutorialPanel>();
    // The first ordinary panel gets 3. The tutorial keeps 998 and leaves the counter alone, while
    // the loading screen moves the counter from 3 to 6 even though its canvas ends up at 1000.
    EXPECT_EQ(page->GetCurrentSortLayer(), 3);
    EXPECT_EQ(tutorial->GetCurrentSortLayer(), 998);
    EXPECT_EQ(tutorial->node()->Get<gc::Canvas>()->SortOrder(), 998);
    EXPECT_EQ(page->node()->Get<gc::Canvas>()->SortOrder(), 3);
    EXPECT_EQ(page->node()->Path(), "UIRoot/PagePanel");
    // The loading screen sets its own order in Init, above everything.
    EXPECT_EQ(Root().Add<LoadPanel>()->node()->Get<gc::Canvas>()->SortOrder(), 1000);
    EXPECT_EQ(Root().currentUILayer, 6);
    EXPECT_EQ(Root().PanelNames(), (std::vector<std::string>{"PagePanel", "TutorialPanel", "LoadPanel"}));
    EXPECT_EQ(events, (std::vector<std::string>{"add", "add", "add"}));

    // Exact type: a subclass is neither found nor closed as its base.
    Root().Close<PagePanel>();
    Root().Add<OtherPagePanel>();
    EXPECT_EQ(Root().Get<PagePanel>(), nullptr);
    Root().Close<PagePanel>();
    EXPECT_NE(Root().Get<OtherPagePanel>(), nullptr);
}

// The bar text must reach 100% before the callback runs. With a 1.5 s run, frame 84 is too early
// for it, frame 88 shows it with the panel still open, and by frame 91 the panel has closed and
// the callback has run once.
TEST_F(UIRootTest, TheLoadingScreenRunsItsBarThenClosesAndTheScaleFollowsTheScreenHeight) {
    LoadPanel* load = Root().Add<LoadPanel>();
    EXPECT_EQ(load->text->GetText(), "LOADING");
    Frames(25); // the dots move while it waits
    EXPECT_EQ(load->text->GetText(), "LOADING.");
    int done = 0;
    load->Show(1.5f, [&] { ++done; });
    Frames(84); // 1.4 s
    EXPECT_NE(load->text->GetText(), "100%");
    Frames(4); // 1.47 s
    EXPECT_EQ(load->text->GetText(), "100%");
    EXPECT_EQ(done, 0);
    Frames(3); // 1.52 s
    EXPECT_EQ(Root().Get<LoadPanel>(), nullptr);
    EXPECT_EQ(done, 1);

    ASSERT_TRUE(gc::Screen::SetSize({1080, 1920}));
    Root().AdjustUIScale();
    EXPECT_NEAR(Root().ScaleFactor(), 1920.0 / 2340.0, 1e-6);
    // UI positions are measured from the centre and divided by the scale: the right edge is 1080 -
    // 540 = 540 pixels out, and 540 / 0.8205 gives about 658 units.
    EXPECT_NEAR(Root().ScreenToUIPos({1080, 0}).x, 540 / (1920.0 / 2340.0), 1e-3);
}

TEST_F(UIRootTest, TheConsentLinkOpensOnlyAWebAddressWithoutAShell) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://gearcar.example/privacy", true},
        {"http://gearcar.example/p?a=1&b=2", true},
        {"https://gearcar.example/a b", false},         // a space would split the address
        {"https://x.example/\n; rm -rf ~", false},      // a line break and shell words
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    auto* consent = Root().Add<PrivacyPanel>();
    // The panel is already open when the address changes, so the button has to read the setting at
    // each press. Comparing the number of opened addresses before and after shows a refusal as no
    // growth.
    for (const auto& c : cases) {
        gc::Settings::Set("privacy.url", c.url);
        const std::size_t before = gc::Application::OpenedURLs().size();
        consent->PrivacyBtnCB();
        EXPECT_EQ(gc::Application::OpenedURLs().size(), before + (c.opened ? 1 : 0)) << c.url;
    }
    EXPECT_EQ(consent->currentSortLayer, 9999);
    // Yes stores the consent and saves at once; the callback hears it after the panel is gone.
    bool agreed = false;
    // The callback looks the panel up itself, so agreed becomes true only if the answer was yes
    // and UIRoot had already let go of the panel.
    consent->SetCB([&](bool yes) { agreed = yes && Root().Get<PrivacyPanel>() == nullptr; });
    consent->YesBtnCB();
    EXPECT_TRUE(agreed);
    EXPECT_EQ(Stored("PlayerInfo")["IsAgreePrivacy"], true);
}

TEST_F(UIRootTest, TheMaskFadesInCoversThePointerThenFadesOut) {
    Root().Add<MainPanel>();
    gc::Image* mask = Root().MaskImg.Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetColor().a, 0);
    int covered = 0;
    // The fade takes 0.5 s, or 30 frames. After 15 frames the alpha is about 0.5, and 16 more make
    // 31, one past the end, so the callback has run and the alpha is exactly 1. The point used for
    // the raycasts is the centre of the 1080 x 2340 screen.
    Root().SetMask(1, 0.5f, [&] { ++covered; });
    Frames(15);
    EXPECT_NEAR(mask->GetColor().a, 0.5, 0.05) << "linear";
    EXPECT_EQ(gc::EventSystem::Raycast({540, 1170}), mask) << "the mask takes the pointer while it shows";
    Frames(16);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(mask->GetColor().a, 1);
    Root().SetMask(0, 0.5f, nullptr);
    Frames(31);
    EXPECT_FLOAT_EQ(mask->GetColor().a, 0);
    EXPECT_NE(gc::EventSystem::Raycast({540, 1170}), mask);
}

// Add on an open panel returns the existing object and makes its node active again after Hide.
// Callers may therefore use Add to bring a panel back without counting as a new opening.
TEST_F(UIRootTest, ReAddingAnOpenPanelShowsTheSameOneWithoutAnEvent) {
    PagePanel* page = Root().Add<PagePanel>();
    page->Hide();
    EXPECT_EQ(Root().Add<PagePanel>(), page);
    EXPECT_TRUE(page->node()->ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"add"}));
}

TEST_F(UIRootTest, ClosingAPanelThatIsNotOpenDoesNothingAndSavesNothing) {
    Root().Add<PagePanel>();
    const auto before = Stored("PlayerInfo");
    // This changes the data in memory only. If closing the missing panel saved anyway, 4321 would
    // turn up in the stored copy and the comparison with the earlier snapshot would fail.
    DataContral::playerData->WorldInfos[0].Currency[0] = 4321;
    Root().Close<TutorialPanel>();
    EXPECT_EQ(Stored("PlayerInfo"), before);
    EXPECT_EQ(events, (std::vector<std::string>{"add"}));
    // Closing one that is open saves.
    Root().Add<TutorialPanel>();
    Root().Close<TutorialPanel>();
    EXPECT_EQ(Stored("PlayerInfo")["WorldInfos"][0]["Currency"][0], 4321);
}

// With two panels open, the place of the tutorial decides: second from the bottom counts as the
// main panel even over a PagePanel, but the tutorial below MainPanel does not. CanShowPanel being
// false overrules a main panel that stands alone.
TEST_F(UIRootTest, CountsAsBackAtTheMainPanelOnlyWithNothingButATutorialOverIt) {
    struct Case {
        const char* name;
        std::vector<std::string> open; // oldest first
        bool canShow;
        bool atMain;
    };
    const Case cases[] = {
        {"main alone", {"MainPanel"}, true, true},
        {"main with the tutorial on top", {"MainPanel", "TutorialPanel"}, true, true},
        {"anything with the tutorial second", {"PagePanel", "TutorialPanel"}, true, true},
        {"main with a page open", {"MainPanel", "PagePanel"}, true, false},
        {"the tutorial under a panel", {"TutorialPanel", "MainPanel"}, true, false},
        {"main while panels may not show", {"MainPanel"}, false, false},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.open) {
            if (name == "MainPanel") AddMain();
            if (name == "TutorialPanel") Root().Add<TutorialPanel>();
            if (name == "PagePanel") Root().Add<PagePanel>();
        }
        // The flag is static and would leak into later cases and tests, so it is set back before
        // the panels are closed. Closing all three kinds is fine for each row, as closing one that
        // is not open does nothing.
        UIRoot::CanShowPanel = c.canShow;
        EXPECT_EQ(Root().ChackIsMainPanel(), c.atMain) << c.name;
        UIRoot::CanShowPanel = true;
        Root().Close<TutorialPanel>();
        Root().Close<PagePanel>();
        Root().Close<MainPanel>();
    }
}

TEST_F(UIRootTest, QueuedBackActionsRunOnePerReturnOldestFirstAFrameLater) {
    // AddMain also clears the "back" left by closing the level selector, which keeps the count at
    // the end to the three returns made here.
    AddMain();
    std::vector<int> ran;
    Root().AddBackEvts([&] { ran.push_back(0); }); // at the main panel: at once
    Root().Add<PagePanel>();
    for (int i = 1; i <= 3; ++i) Root().AddBackEvts([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(ran, std::vector<int>{0});
    // Before round r the list holds r entries, counting the 0 that ran at once. Closing the page
    // adds nothing until the next frame, which appends r; two further frames must not start the
    // next action. After round 2 the list is 0, 1, 2, and action 3 waits for another return.
    for (int round = 1; round <= 3; ++round) {
        if (round > 1) Root().Add<PagePanel>();
        Root().Close<PagePanel>();
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(round)) << "runs a frame after the close";
        Frames(1);
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(ran.back(), round);
        Frames(2);
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(round + 1)) << "one action per return";
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "back"), 3);
}

// The second Show changes the text but does not restart the clock. At 30 + 72 = 102 frames the
// panel is still open, and at 110 it is gone, only 80 frames after the second message. The last 60
// frames give the second callback time to run if it were still pending.
TEST_F(UIRootTest, ASecondMessageReplacesTheFirstAndThePanelClosesOnTheFirstOnesTime) {
    int firstDone = 0, secondDone = 0;
    Root().Add<TipPanel>()->Show("金币不足！", [&] { ++firstDone; });
    Frames(30); // 0.5 s
    Root().Add<TipPanel>()->Show("钻石不足！", [&] { ++secondDone; });
    EXPECT_EQ(Root().Get<TipPanel>()->Message(), "钻石不足！");
    Frames(72); // 1.7 s after the first
    ASSERT_NE(Root().Get<TipPanel>(), nullptr);
    Frames(8); // 1.83 s
    EXPECT_EQ(Root().Get<TipPanel>(), nullptr);
    EXPECT_EQ(firstDone, 1);
    Frames(60);
    EXPECT_EQ(secondDone, 0) << "closing the panel stopped the second message";
}

TEST_F(UIRootTest, LongPressRepeatsAfterTwoSecondsEverFasterDownToThirtyMilliseconds) {
    gc::Node* n = BuildInScene(R"({"name": "Hold", "components": [{"type": "Canvas"}], "children": [
        {"name": "Btn", "components": [{"type": "RectTransform", "size": [200, 200]}, {"type": "Image"},
                                       {"type": "LongPressButton"}]}]})");
    auto* button = n->Find("Btn")->Get<LongPressButton>();
    std::vector<int> clickFrames;
    int frame = 0;
    button->AddListener([&] { clickFrames.push_back(frame); });
    gc::Input::Push({gc::PointerEvent::Type::Down, button->node()->Get<gc::RectTransform>()->ScreenCenter()});
    // The loop variable is the shared frame counter that the listener records, so each click is
    // stored with the number of the frame in which it fired. Six seconds leave room for the slow
    // repeats and many at the fastest pace.
    for (frame = 1; frame <= 6 * 60; ++frame) Frames(1);
    ASSERT_GE(clickFrames.size(), 10u);
    // The first repeat: 2 s held, then the first interval of 0.15 s (give a few frames).
    EXPECT_NEAR(clickFrames[0] / 60.0, 2.15, 4.0 / 60);
    // Each interval is the current pace plus at most two frames; the pace shrinks by 0.02 s to 0.03 s.
    float pace = 0.15f;
    for (std::size_t i = 1; i < clickFrames.size(); ++i) {
        const double interval = (clickFrames[i] - clickFrames[i - 1]) / 60.0;
        // The expected pace runs 0.13, 0.11, 0.09, 0.07, 0.05, 0.03 and then stays there. At 0.13
        // s, which is 7.8 frames, a gap of 8 to 10 frames passes.
        pace = std::max(pace - 0.02f, 0.03f);
        EXPECT_GE(interval + 1e-6, pace) << "repeat " << i;
        EXPECT_LE(interval, pace + 2.5 / 60) << "repeat " << i;
    }
    // Letting go starts over at 0.15 s.
    gc::Input::Push({gc::PointerEvent::Type::Up, button->node()->Get<gc::RectTransform>()->ScreenCenter()});
    // One frame is needed for the release to be handled before the button's fields are read.
    Frames(1);
    EXPECT_FLOAT_EQ(button->TrigerEvtTime, 0.15f);
    EXPECT_FLOAT_EQ(button->LongPressTimeValue, 0);
}

} // namespace
