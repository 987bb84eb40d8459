/*
 * Checks that a request for a rewarded video gets exactly one answer and that the game resumes
 * afterwards. A request passes from SDKManager to the local handler, which puts up the video over
 * a cover panel while game time stands still; the result comes back through a short real-time
 * delay to the caller's callback. The fixture collects those answers and counts the finish event.
 * The ads.mode and ads.videoSeconds settings decide how the local service behaves, and the tests
 * change them before starting the service, reloading or asking.
 */
#include "core/SaveWorld.h"
#include "core/EvtDispatcher.h"
#include "platform/Button.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "services/LocalADHandler.h"
#include "services/SDKManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADPanel.h"
#include "ui/panels/ADVideoPanel.h"
#include "ui/widgets/ADButton.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class RewardedVideoTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        DataContral::LoadData(nullptr);
        BuildInScene(R"({"name": "UIRoot", "components": [{"type": "UIRoot"}]})");
        BuildInScene(R"({"name": "SDKManager", "components": [{"type": "SDKManager"}]})");
        ASSERT_TRUE(SDKManager::Inst && SDKManager::Inst->ADInst);
        EvtDispatcher::AddListener(Events::OnFinishRewardVideo,
                                   EvtCallback::Keyed(this, 0, [this](const EvtParam&) { ++finished; }));
        EvtDispatcher::AddListener(Events::OnRewardADStateChange,
                                   EvtCallback::Keyed(this, 1, [this](const EvtParam&) { ++stateChanges; }));
    }
    void TearDown() override {
        // Both are static, so a value set by one test would otherwise carry over into the next one
        // in the same process.
        DataContral::IsDebug = false;
        DataContral::TimeScale = 1;
        SaveWorld::TearDown();
    }
    // Asks for a video and records every answer.
    void Request(const std::string& name = "double") {
        SDKManager::ShowRewardAD(name, [this](bool t) { answers.push_back(t); });
    }
    bool Open(const char* panel) const {
        for (const auto& name : UIRoot::Inst->PanelNames())
            if (name == panel) return true;
        return false;
    }
    // The cast is unchecked and holds only while SDKManager creates a LocalADHandler.
    LocalADHandler& Handler() { return *static_cast<LocalADHandler*>(SDKManager::Inst->ADInst.Get()); }

    std::vector<bool> answers;
    int finished = 0;
    int stateChanges = 0;
};

TEST_F(RewardedVideoTest, TheAnswerFollowsTheServiceAndComesOnceAfterTheRealTimeDelay) {
    struct Case {
        const char* mode;
        bool init;   // the service was started
        bool earned; // the caller hears true
        bool waits;  // the answer waits for the delay (a video was shown)
    };
    const Case cases[] = {
        {"ready", true, true, true},
        {"never", true, false, false},
        {"fail", true, false, false},
        {"ready", false, false, false}, // never started: nothing is ready
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.init ? "" : " (not started)"));
        answers.clear();
        finished = 0;
        gc::Settings::Set("ads.mode", c.mode);
        // One handler serves all the cases, so the started flag left by the previous Init has to
        // be cleared for the "not started" case to mean anything.
        Handler().isInit = false;
        if (c.init) SDKManager::Inst->Init();
        // Started and ready to show are different things: after Init this holds even in the
        // "never" and "fail" modes, where no rewarded video is ready.
        EXPECT_TRUE(SDKManager::Inst->IsReadey() || !c.init);
        EXPECT_EQ(SDKManager::IsRewardADReady(), c.earned);
        Request();
        // With no video to show, the false answer arrives inside the call. Otherwise nothing may
        // arrive before the delay has run.
        EXPECT_EQ(answers.size(), c.waits ? 0u : 1u);
        Frames(20); // 0.33 s of real time
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.earned);
        EXPECT_EQ(finished, c.earned ? 1 : 0);
        EXPECT_FALSE(Open("ADPanel"));
        EXPECT_FALSE(SDKManager::Pending());
        EXPECT_EQ(gc::Time::timeScale(), 1);
    }
}

TEST_F(RewardedVideoTest, TheGameStaysPausedWhileTheVideoRunsOnRealTime) {
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch);
        answers.clear();
        finished = 0;
        gc::Settings::Set("ads.videoSeconds", 2);
        DataContral::TimeScale = 1.5f; // the accelerated game comes back at its own speed
        SDKManager::Inst->Init();
        Request("Rebirth");
        EXPECT_EQ(gc::Time::timeScale(), 0);
        EXPECT_TRUE(Open("ADPanel"));
        ASSERT_TRUE(UIRoot::Inst->Get<ADVideoPanel>());
        // Above every screen, the raised currency bar and the loading screen; the video above its cover.
        EXPECT_GT(UIRoot::Inst->Get<ADPanel>()->GetCurrentSortLayer(), 1000);
        EXPECT_GT(UIRoot::Inst->Get<ADVideoPanel>()->GetCurrentSortLayer(), UIRoot::Inst->Get<ADPanel>()->GetCurrentSortLayer());
        EXPECT_EQ(SDKManager::Pending(), std::optional<std::string>("Rebirth"));
        // 60 frames are one second, half of the video. The time scale is 0, so only a real-time
        // clock can bring it to its end.
        Frames(60);
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(gc::Time::timeScale(), 0);
        if (!watch) UIRoot::Inst->Get<ADVideoPanel>()->CloseBtnCB();
        // With the 60 frames before, this makes 140 frames or about 2.33 s, just past the 2.2 s
        // needed for the video and the delay.
        Frames(80); // the rest of the 2 s and the 0.2 s delay
        ASSERT_EQ(answers, std::vector<bool>{watch});
        EXPECT_EQ(finished, watch ? 1 : 0);
        EXPECT_EQ(gc::Time::timeScale(), 1.5f);
        EXPECT_FALSE(Open("ADVideoPanel"));
        EXPECT_FALSE(Open("ADPanel"));
        // A second result from the service (both "earned" and "closed" fired) changes nothing.
        Handler().ShowADCB(!watch);
        Frames(20);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(RewardedVideoTest, OneRequestAtATimeAndNoWaitingPanelWithTheDebugFlag) {
    gc::Settings::Set("ads.videoSeconds", 1);
    // The flag leaves out the cover panel only; the video panel still opens.
    DataContral::IsDebug = true;
    SDKManager::Inst->Init();
    Request("power");
    EXPECT_FALSE(Open("ADPanel"));
    EXPECT_TRUE(Open("ADVideoPanel"));
    Request("freecoin"); // refused at once: the first still waits
    // The refusal reaches the second caller while the first is still waiting, so the answers come
    // in the order false, then true. Pending keeps the first request's name.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(SDKManager::Pending(), std::optional<std::string>("power"));
    // 80 frames are about 1.33 s, enough for the 1 s video and the delay.
    Frames(80);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(RewardedVideoTest, AnOfferButtonFollowsReadinessChanges) {
    gc::Settings::Set("ads.mode", "never");
    SDKManager::Inst->Init();
    gc::Node* n = BuildInScene(R"({"name": "Offer", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "ADButton"}], "children": [{"name": "Active"}, {"name": "UnActive"}]})");
    auto* offer = n->Get<ADButton>();
    auto* button = n->Get<gc::Button>();
    Frames(1);
    // The order is clickable, Active shown, UnActive shown. The two children are always expected
    // to be opposites.
    const auto look = [&] {
        return std::vector<bool>{button->IsInteractable(), offer->Active->ActiveSelf(), offer->UnActive->ActiveSelf()};
    };
    EXPECT_EQ(look(), (std::vector<bool>{false, false, true}));
    gc::Settings::Set("ads.mode", "ready");
    Handler().Reload(); // a video loaded
    // No frame runs between the reload and this check, so the button has to update within the
    // event itself.
    EXPECT_EQ(look(), (std::vector<bool>{true, true, false}));
    offer->ShowRewardAD("getall", [this](bool t) { answers.push_back(t); });
    Frames(20);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(button->IsInteractable()); // the show's end was a readiness change
    n->SetActive(false);
    // The mode changes while the node is inactive and no reload announces it, so only the check on
    // enabling can bring the new look.
    gc::Settings::Set("ads.mode", "never");
    n->SetActive(true); // checked again when enabled
    EXPECT_EQ(look(), (std::vector<bool>{false, false, true}));
}

} // namespace
