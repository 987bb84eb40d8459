/*
 * Plays short runs of the game's clock services and checks ticks, saves, hooks, time away and new
 * days. Boot loads the records before it creates and initialises OfflineControl and GameSupport,
 * which work on them; Quit saves and clears everything, so a test can Boot again on the same save
 * folder. Frames moves the run forward, while the inherited clock sets the wall time that day and
 * absence are measured by. Results are read from the events gathered by Count, from the records in
 * memory and from the stored copies.
 */
#include "SaveWorld.h"
#include "core/EvtDispatcher.h"
#include "core/GameModel.h"
#include "core/OfflineControl.h"
#include "core/save/BinaryDateTime.h"
#include "platform/Application.h"
#include "platform/Node.h"
#include "platform/ShaderGlobals.h"

#include <any>
#include <limits>

namespace {

class GameClock : public SaveWorld {
protected:
    // The start of a run as the boot does it: records and models, then the time-away check and
    // the clock.
    void Boot() {
        DataContral::LoadData(nullptr);
        gc::Node* node = gc::Node::Create("Services");
        offline = node->Add<OfflineControl>();
        support = node->Add<GameSupport>();
        offline->Init();
        support->Init();
    }
    // The end of a run: the last save, and everything gone.
    void Quit() {
        // The quit notice must come first: it makes the last save, and ResetData then drops the
        // records that save needs. Listeners are static and would otherwise carry over into the
        // next Boot.
        gc::Application::NotifyQuit();
        gc::Engine::Inst().Shutdown();
        EvtDispatcher::RemoveAllListener();
        ResetData();
    }
    // The list's address is the listener's key, so every list has its own listener and the same
    // key with a null function removes it. A list must outlive its listener or be unhooked first.
    void Count(Events evt, std::vector<EvtParam>* seen) {
        EvtDispatcher::AddListener(evt, EvtCallback::Keyed(seen, 0, [seen](const EvtParam& p) { seen->push_back(p); }));
    }

    // Set anew by each Boot; not to be used between Quit and the next Boot.
    OfflineControl* offline = nullptr;
    GameSupport* support = nullptr;
};

TEST_F(GameClock, TicksEveryClockSecondAndSavesOnThe61st) {
    Boot();
    std::vector<EvtParam> ticks;
    Count(Events::OnTimeChange, &ticks);
    std::vector<int> storedAtTick;
    // Counts ticks, not frames. The stored time is noted in the frame a tick arrives, so index 59
    // is second 60 as long as a frame brings no more than one tick.
    while (ticks.size() < 123) {
        const std::size_t before = ticks.size();
        Frames(1);
        if (ticks.size() != before) storedAtTick.push_back(Stored("GameInfo")["GameTime"].get<int>());
    }
    EXPECT_EQ(storedAtTick[59], 0);   // second 60: nothing saved yet
    EXPECT_EQ(storedAtTick[60], 61);  // second 61: saved
    EXPECT_EQ(storedAtTick[120], 61);
    EXPECT_EQ(storedAtTick[121], 122); // and every 61 seconds after that
    // The record in memory counts every tick and is one ahead of the save made at 122.
    EXPECT_EQ(DataContral::gameData->GameTime, 123);
}

TEST_F(GameClock, TheTimeScaleStretchesTheClockAndAPauseStopsIt) {
    Boot();
    std::vector<EvtParam> ticks;
    Count(Events::OnTimeChange, &ticks);
    gc::Time::SetTimeScale(2);
    Frames(600); // 10 real seconds
    // 600 frames are 10 real seconds, which a scale of 2 turns into 20 clock seconds; one tick of
    // slack covers where the run starts within a second.
    EXPECT_NEAR(static_cast<double>(ticks.size()), 20, 1);
    gc::Time::SetTimeScale(0);
    const float shine = gc::ShaderGlobals::GetFloat("globalUnscaledTime");
    ticks.clear();
    Frames(120);
    EXPECT_TRUE(ticks.empty());
    EXPECT_NEAR(gc::ShaderGlobals::GetFloat("globalUnscaledTime") - shine, 2.0f, 0.05f); // real time runs on
    // The run now totals 600 + 120 + 540 = 1260 frames, or 21 seconds, so the wrap falls in this
    // stretch and not in the one measured above.
    Frames(60 * 9); // the shader clock wraps at 20 s
    EXPECT_LT(gc::ShaderGlobals::GetFloat("globalUnscaledTime"), 20.0f);
}

TEST_F(GameClock, HooksRunAtTheirPaceUntilTheirOwnerLeaves) {
    Boot();
    std::vector<std::string> order;
    int fixed = 0, free = 0;
    // Hooks know their callbacks by the owner's address; the value 0 plays no part.
    const int owner = 0;
    // Added before the OnUpdate callback on purpose: the order checked below must come from the
    // hooks, not from the order of adding.
    GameSupport::OnLaterUpdate.Add(&owner, [&] { order.push_back("later"); });
    GameSupport::OnUpdate.Add(&owner, [&] { order.push_back("update"); });
    GameSupport::OnFreeUpdate.Add(&owner, [&] { ++free; });
    GameSupport::OnFixedUpdate.Add(&owner, [&] {
        ++fixed;
        GameSupport::OnFixedUpdate.Remove(&owner); // removing itself while the hook runs
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "later"}));
    Frames(59);
    // About 10 calls in 60 frames, one for every six.
    EXPECT_NEAR(free, 10, 1);
    EXPECT_EQ(fixed, 1);
    // OnFixedUpdate is left out because its callback has already removed itself.
    for (ClockHook* hook : {&GameSupport::OnUpdate, &GameSupport::OnLaterUpdate, &GameSupport::OnFreeUpdate}) hook->Remove(&owner);
    order.clear();
    Frames(10);
    EXPECT_TRUE(order.empty());
}

TEST_F(GameClock, ACallbackRemovedAndOneAddedWhileTheHookRunsWaitTheirTurn) {
    // The first callback drops the second and adds a third, which may take the second's room:
    // neither runs in this round, the third runs from the next.
    ClockHook hook;
    std::vector<std::string> calls;
    // Three separate variables, so three addresses and three owners, though the values are equal.
    const int first = 0, second = 0, third = 0;
    hook.Add(&first, [&] {
        calls.push_back("first");
        hook.Remove(&second);
        hook.Add(&third, [&] { calls.push_back("third"); });
        hook.Remove(&first);
    });
    hook.Add(&second, [&] { calls.push_back("second"); });
    hook.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    hook.Invoke();
    // The first callback removed itself and the second in round one, so round two adds just
    // "third".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    hook.Clear();
    hook.Invoke();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(GameClock, SavesOnEveryFocusChangeAndOnQuit) {
    Boot();
    for (bool gained : {false, true}) {
        // The time changes before each notice, so a notice that did not save would leave the
        // stored value 10 behind.
        DataContral::gameData->GameTime += 10;
        gc::Application::NotifyFocus(gained);
        EXPECT_EQ(Stored("GameInfo")["GameTime"], DataContral::gameData->GameTime);
    }
    // Changed after the last focus notice, so the stored 3 has to come from the save at quit.
    DataContral::playerData->CurrentWorldId = 3;
    Quit();
    EXPECT_EQ(Stored("PlayerInfo")["CurrentWorldId"], 3);
}

TEST_F(GameClock, SecondStartOnTheSameDayTenMinutesLater) {
    std::vector<EvtParam> back, newDays;
    Boot();
    Count(Events::OnOfflineBack, &back);
    Count(Events::OnNewDay, &newDays);
    // The very first start counts as a new day and takes GameDays from 0 to 1.
    EXPECT_TRUE(DataContral::Game->IsNewDay());
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    EXPECT_TRUE(offline->IsNewDay);
    EXPECT_EQ(DataContral::gameData->Day, OfflineControl::GetCurrentDay());
    EXPECT_TRUE(back.empty()); // nothing to measure on the very first start
    Frames(120);
    Quit();

    // The 600 seconds pass between the save at quit and the next start. The day stays the same, so
    // GameDays must stay at 1 while the absence is reported by both the service and the model.
    clock.Advance(600);
    Boot();
    Count(Events::OnOfflineBack, &back); // listeners are gone with the first run; count from here
    EXPECT_FALSE(DataContral::Game->IsNewDay());
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    EXPECT_FALSE(offline->IsNewDay);
    EXPECT_NEAR(offline->OfflineTime, 600, 1);
    EXPECT_NEAR(DataContral::Game->GetLeaveTime(), 600, 1);
    EXPECT_TRUE(Logged("Offline 600"));
}

// The stored stamp says when the game was last seen; a clock set back since then, or a stamp
// from nowhere, must not make a negative or endless absence.
TEST_F(GameClock, TheTimeAwayStaysBetweenNoneAndTheLongestCounted) {
    Boot();
    const float most = OfflineControl::kMaxOfflineSeconds;
    // A stamp later than the clock gives 0 and a warning; one too far back is cut to the longest
    // counted absence without a warning. The last three stamps are raw numbers that did not go
    // through ToBinary.
    const struct {
        const char* what;
        std::int64_t stamp;
        float away;
        bool clockWentBack;
    } cases[] = {
        {"an hour away", BinaryDateTime::ToBinary(clock.Now() - 3600 * gc::Clock::TicksPerSecond), 3600, false},
        {"the clock was set back an hour", BinaryDateTime::ToBinary(clock.Now() + 3600 * gc::Clock::TicksPerSecond), 0, true},
        {"ten years away", BinaryDateTime::ToBinary(clock.Now() - 3650LL * gc::Clock::TicksPerDay), most, false},
        {"the largest stamp", std::numeric_limits<std::int64_t>::max(), 0, true},
        {"the smallest stamp", std::numeric_limits<std::int64_t>::min(), most, false},
        {"the first tick", 1, most, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<EvtParam> back;
        Count(Events::OnOfflineBack, &back);
        // The log grows over all cases, so the search starts at the lines this case adds; a
        // warning from an earlier case would otherwise count here.
        const std::size_t lines = LogLines().size();
        DataContral::gameData->OfflineTime = c.stamp;
        offline->ChackOfflineTime();
        EXPECT_NEAR(offline->OfflineTime, c.away, 1);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_NEAR(std::any_cast<float>(back[0][0]), c.away, 1);
        bool warned = false;
        for (std::size_t i = lines; i < LogLines().size(); ++i) warned |= LogLines()[i].find("clock went back") != std::string::npos;
        EXPECT_EQ(warned, c.clockWentBack);
        // back ends with this round of the loop, so its listener must go first or the next case
        // would write to a dead list.
        EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtCallback::Keyed(&back, 0, nullptr));
    }
}

TEST_F(GameClock, ComingBackFromTheBackgroundReportsTheTimeAway) {
    Boot();
    std::vector<EvtParam> back;
    Count(Events::OnOfflineBack, &back);
    Frames(90);
    gc::Application::NotifyFocus(false);
    clock.Advance(30);
    gc::Application::NotifyFocus(true);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(std::any_cast<float>(back[0][0]), 30, 0.01);
    // A clock set back counts as no time away, with a warning.
    clock.Advance(-100);
    // The clock moved back while the game still had focus, not between the two notices as the 30
    // seconds did. The return must still raise one event, with 0.
    gc::Application::NotifyFocus(false);
    gc::Application::NotifyFocus(true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::any_cast<float>(back[1][0]), 0);
    EXPECT_TRUE(Logged("the clock went back"));
}

TEST_F(GameClock, NewDaysAreFoundYearFirst) {
    const struct {
        const char* what;
        std::int64_t last, now;
        bool newDay;
    } cases[] = {
        {"same day", FakeClock::Local(2026, 3, 14, 10), FakeClock::Local(2026, 3, 14, 10, 10), false},
        {"next day", FakeClock::Local(2026, 3, 14, 23, 59), FakeClock::Local(2026, 3, 15, 0, 1), true},
        {"new year", FakeClock::Local(2025, 12, 31, 23, 59), FakeClock::Local(2026, 1, 1, 0, 1), true},
        {"leap day to the next", FakeClock::Local(2024, 2, 29, 12), FakeClock::Local(2024, 3, 1, 12), true},
        {"clock set back a day", FakeClock::Local(2026, 3, 14, 12), FakeClock::Local(2026, 3, 13, 12), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<EvtParam> newDays;
        // The listener has to be there before the model is built, since the constructor compares
        // the days and raises the event.
        Count(Events::OnNewDay, &newDays);
        auto info = std::make_shared<GameInfo>();
        // Starting at 5 makes both outcomes plain: 6 on a new day, 5 otherwise. The model shares
        // info, so the changed stamp can be read back from it.
        info->GameDays = 5;
        info->LastDayData = BinaryDateTime::ToBinary(c.last);
        clock.Set(c.now);
        GameModel model(info);
        EXPECT_EQ(model.IsNewDay(), c.newDay);
        EXPECT_EQ(model.GameDay(), c.newDay ? 6 : 5);
        EXPECT_EQ(newDays.size(), c.newDay ? 1u : 0u);
        // The stamp moves to the present in every case, even back from 14 to 13 March when no new
        // day is counted.
        EXPECT_EQ(BinaryDateTime::ToUtcTicks(info->LastDayData), c.now);
        EvtDispatcher::RemoveAllListener();
    }
}

TEST_F(GameClock, MidnightWhileRunningRaisesANewDayWithinASecond) {
    clock.Set(FakeClock::Local(2025, 12, 31, 23, 59, 59));
    Boot();
    std::vector<EvtParam> newDays;
    Count(Events::OnNewDay, &newDays);
    Frames(60);
    // Takes 23:59:59 past midnight into the next year, where month and day are both smaller than
    // before.
    clock.Advance(1.5);
    // One frame more than a second's 60, so a clock tick falls within this stretch.
    Frames(61);
    EXPECT_EQ(newDays.size(), 1u);
    // Boot counted day 1 before the listener was added; midnight makes it 2 with one event seen.
    EXPECT_EQ(DataContral::gameData->GameDays, 2);
    EXPECT_TRUE(DataContral::Game->IsNewDay());
}

} // namespace
