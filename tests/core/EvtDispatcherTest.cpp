/*
 * Checks the order in which EvtDispatcher calls its listeners and what happens when listeners come
 * and go, also in the middle of a trigger. Each test adds callbacks for one event, triggers it and
 * reads what they left in local counters or name lists. Bind ties a callback to an object and a
 * method, Keyed to an owner and a number, and removal finds listeners by that identity. The
 * dispatcher is static, so callbacks that capture a test's locals must not be triggered after that
 * test.
 */
#include "TestWorld.h"

#include "core/EvtDispatcher.h"

#include <string>
#include <vector>

namespace {

class EvtDispatcherTest : public TestWorld {};

// Holds a plain pointer to the test's list, which must outlive every trigger that reaches On.
struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    void On(const EvtParam&) { calls->push_back(name); }
};

TEST_F(EvtDispatcherTest, ListenersRunLastAddedFirstAndReceiveThePayload) {
    std::vector<std::string> calls;
    Recorder a{&calls, "A"}, b{&calls, "B"};
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(&a, &Recorder::On));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(&b, &Recorder::On));
    int seen = -1;
    // Added last, so it runs first, but it leaves no name in calls; the list below shows just B
    // before A.
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Keyed(this, 1, [&](const EvtParam& p) {
                                   seen = std::any_cast<int>(p[0]);
                               }));
    EvtDispatcher::Trigger(Events::OnCurrencyChange, {std::any(7)});
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EvtDispatcherTest, DuplicatesAreCalledTwiceAndOneRemoveDropsBoth) {
    std::vector<std::string> calls;
    Recorder a{&calls, "A"};
    const auto cb = EvtCallback::Bind(&a, &Recorder::On);
    EvtDispatcher::AddListener(Events::OnTimeChange, cb);
    // A second Bind to the same object and method counts as equal to cb, so the one removal below
    // drops both.
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtCallback::Bind(&a, &Recorder::On));
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(calls.size(), 2u);
    EvtDispatcher::RemoveListener(Events::OnTimeChange, cb);
    calls.clear();
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(EvtDispatcher::HasEvent(Events::OnTimeChange)); // the entry stays, empty
}

TEST_F(EvtDispatcherTest, ChangesDuringATriggerNeitherSkipNorRepeatAnyone) {
    // Listeners, in the order added: A, B, C, D. D removes itself, C removes A (added earlier),
    // B adds E. Everyone present at the start and not removed before its turn runs once.
    std::vector<std::string> calls;
    const auto add = [&](const char* name, int tag, std::function<void()> extra) {
        // name and extra are copied because add has returned by the time the callback runs; calls
        // outlives the triggers and is taken by reference.
        EvtDispatcher::AddListener(Events::OnGearEnterSeat, EvtCallback::Keyed(this, tag, [&calls, name, extra](const EvtParam&) {
                                       calls.push_back(name);
                                       if (extra) extra();
                                   }));
    };
    add("A", 1, nullptr);
    add("B", 2, [&] { add("E", 5, nullptr); });
    // Owner and number are enough to find A, so the function can be null here.
    add("C", 3, [&] { EvtDispatcher::RemoveListener(Events::OnGearEnterSeat, EvtCallback::Keyed(this, 1, nullptr)); });
    add("D", 4, [&] { EvtDispatcher::RemoveListener(Events::OnGearEnterSeat, EvtCallback::Keyed(this, 4, nullptr)); });
    EvtDispatcher::Trigger(Events::OnGearEnterSeat);
    // D runs and removes itself, C runs and removes A before its turn, B runs and adds E, which
    // has to wait for the next trigger.
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C", "B"}));
    calls.clear();
    EvtDispatcher::Trigger(Events::OnGearEnterSeat);
    // E was added last and now leads. B adds another E in this round, which again does not run at
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"E", "C", "B"}));
}

TEST_F(EvtDispatcherTest, RemovingTheWholeEntryDuringATriggerStopsIt) {
    int calls = 0;
    EvtDispatcher::AddListener(Events::OnNewDay, EvtCallback::Keyed(this, 1, [&](const EvtParam&) { ++calls; }));
    // Added second, so it runs first; dropping the whole entry keeps the other listener from its
    // turn and calls stays at 1.
    EvtDispatcher::AddListener(Events::OnNewDay, EvtCallback::Keyed(this, 2, [&](const EvtParam&) {
                                   ++calls;
                                   EvtDispatcher::RemoveListener(Events::OnNewDay);
                               }));
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnNewDay));
}

TEST_F(EvtDispatcherTest, EmptySlotIsLoggedAndTheOthersStillRun) {
    int calls = 0;
    EvtDispatcher::AddListener(Events::OnLaterInit, EvtCallback::Keyed(this, 1, [&](const EvtParam&) { ++calls; }));
    // The empty callback is reached first, so a count of 1 shows that the trigger goes on past it.
    EvtDispatcher::AddListener(Events::OnLaterInit, EvtCallback{});
    EvtDispatcher::Trigger(Events::OnLaterInit);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("evt is NULL!!"));
}

TEST_F(EvtDispatcherTest, TriggerWithoutListenersDoesNothing) {
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnBoxChange));
    EvtDispatcher::Trigger(Events::OnBoxChange);
    EXPECT_FALSE(EvtDispatcher::HasEvent(Events::OnBoxChange));
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
