/*
 * Drives coroutines frame by frame and checks when they resume, in what order, and what stops
 * them. Routines start on a Runner attached to a node, Frames moves the clock and steps them, and
 * the tests read frame counts, counters or a log of steps. Locals captured by reference, and the
 * lambdas holding them, have to outlive the routines that use them.
 */
#include "TestWorld.h"

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Routine.h"

#include <limits>
#include <string>
#include <vector>

namespace {

class RoutineTest : public TestWorld {};

struct Runner : gc::Component {};

// seconds and real are copied into the coroutine, but mark stays a reference to the caller's
// variable, which keeps its -1 when the wait never ends.
gc::Routine WaitThenMark(float seconds, bool real, int& mark) {
    if (real) {
        co_await gc::WaitReal{seconds};
    } else {
        co_await gc::Wait{seconds};
    }
    mark = static_cast<int>(gc::Time::frameCount());
}

// Frame on which a 1 s wait ends under each time scale (frames of 1/60 s).
TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        int expectedFrame; // -1: never within the test
    };
    for (const Case c : {Case{1, 60}, Case{2, 30}, Case{0, -1}}) {
        // The expected frames count from zero, so engine and clock start over for each scale,
        // before the new scale is set and the node created.
        gc::Engine::Inst().Shutdown();
        gc::Time::Reset();
        gc::Time::SetTimeScale(c.scale);
        auto* r = gc::Node::Create("R")->Add<Runner>();
        int game = -1, real = -1;
        r->StartCoroutine(WaitThenMark(1.0f, false, game));
        r->StartCoroutine(WaitThenMark(1.0f, true, real));
        // Two seconds of real time: at scale 2 a game second is over after 30 frames, at scale 0
        // game time stands still and game stays -1.
        Frames(120);
        EXPECT_EQ(game, c.expectedFrame) << "scale " << c.scale;
        EXPECT_EQ(real, 60) << "real time ignores scale " << c.scale;
    }
}

// Routines due on the same frame resume in the order they were started, whatever they wait
// on; a wait of no number of seconds never ends.
TEST_F(RoutineTest, RoutinesDueTogetherResumeInStartOrder) {
    auto* r = gc::Node::Create("R")->Add<Runner>();
    std::vector<std::string> order;
    // name is taken by value, so the coroutine keeps its own copy after StartCoroutine returns;
    // order is reached through the lambda, which has to outlive the routines.
    auto log = [&](std::string name, int kind) -> gc::Routine {
        // Each waits until the 30th frame: by game time, real time, frames or a condition.
        switch (kind) {
        case 0: co_await gc::Wait{0.5f}; break;
        case 1: co_await gc::WaitReal{0.5f}; break;
        case 2:
            while (gc::Time::frameCount() < 30) co_await gc::NextFrame{};
            break;
        case 3: co_await gc::WaitUntil([] { return gc::Time::frameCount() >= 30; }); break;
        default: co_await gc::Wait{std::numeric_limits<float>::quiet_NaN()}; break;
        }
        order.push_back(name + "@" + std::to_string(gc::Time::frameCount()));
    };
    r->StartCoroutine(log("until", 3));
    r->StartCoroutine(log("nan", 4));
    r->StartCoroutine(log("real", 1));
    r->StartCoroutine(log("frames", 2));
    r->StartCoroutine(log("game", 0));
    // Runs 60 frames past the 30th, so a NaN wait that ended late would show up in order.
    Frames(90);
    EXPECT_EQ(order, (std::vector<std::string>{"until@30", "real@30", "frames@30", "game@30"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitAndNestedRoutinesRunInline) {
    auto* r = gc::Node::Create("R")->Add<Runner>();
    std::vector<std::string> steps;
    auto inner = [&]() -> gc::Routine {
        steps.push_back("inner start");
        co_await gc::NextFrame{};
        steps.push_back("inner end");
    };
    auto outer = [&]() -> gc::Routine {
        steps.push_back("outer start");
        co_await inner();
        steps.push_back("outer end");
        bool flag = false;
        gc::Node* n = r->node();
        co_await gc::WaitUntil{[n, &flag] { return flag = !n->Name().empty(); }};
        steps.push_back(flag ? "until" : "?");
    };
    // The call itself runs outer and inner up to inner's NextFrame. On the next frame inner ends
    // and outer goes on at once, giving four steps; its condition lets it resume only on the frame
    // after.
    r->StartCoroutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
    Frames(1);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[3], "outer end");
    Frames(1);
    EXPECT_EQ(steps.back(), "until");
}

TEST_F(RoutineTest, AConditionTooLargeToStoreInlineIsFreedOnce) {
    auto* r = gc::Node::Create("R")->Add<Runner>();
    int checks = 0;
    bool open = false, resumed = false;
    auto wait = [&]() -> gc::Routine {
        co_await gc::WaitUntil{[&checks, &open, &resumed] { return ++checks > 1 && open && !resumed; }};
        resumed = true;
    };
    r->StartCoroutine(wait());
    Frames(2);
    EXPECT_FALSE(resumed);
    open = true;
    Frames(1);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(gc::Engine::Inst().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
    auto* r = gc::Node::Create("R")->Add<Runner>();
    int checks = 0;
    bool resumed = false;
    auto wait = [&]() -> gc::Routine {
        // The condition goes on using its own captures after the stop.
        co_await gc::WaitUntil{[r, &checks, &resumed] {
            r->StopAllCoroutines();
            ++checks;
            // True here, yet the routine must not resume: the stop made in the same check wins,
            // and the condition is not called again.
            return !resumed;
        }};
        resumed = true;
    };
    r->StartCoroutine(wait());
    Frames(3);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(gc::Engine::Inst().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWithItsOwner) {
    int ticks = 0;
    auto loop = [&]() -> gc::Routine {
        for (;;) {
            ++ticks;
            co_await gc::NextFrame{};
        }
    };
    gc::Node* parent = gc::Node::Create("P");
    auto* a = gc::Node::Create("A", parent)->Add<Runner>();
    a->StartCoroutine(loop());
    Frames(3);
    // One tick from the start itself and one from each of the three frames.
    EXPECT_EQ(ticks, 4);
    parent->SetActive(false); // deactivating an ancestor stops it
    Frames(3);
    EXPECT_EQ(ticks, 4);
    parent->SetActive(true);
    // Activating the parent again does not bring the routine back; it has to be started anew.
    EXPECT_EQ(gc::Engine::Inst().Routines().Count(), 0u);

    a->StartCoroutine(loop());
    a->node()->Destroy(); // takes effect at the end of the frame, after that frame's step
    Frames(3);
    // The 4 from before, 1 at the new start and 1 in the frame that ends with the destruction.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(gc::Engine::Inst().Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndCannotStartOnAnInactiveNode) {
    auto* r = gc::Node::Create("R")->Add<Runner>();
    int after = 0;
    auto selfStop = [&]() -> gc::Routine {
        co_await gc::NextFrame{};
        r->StopAllCoroutines();
        ++after; // still runs to its next wait
        co_await gc::NextFrame{};
        ++after;
    };
    r->StartCoroutine(selfStop());
    Frames(3);
    EXPECT_EQ(after, 1);

    r->node()->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(selfStop()));
    EXPECT_TRUE(Logged("routine not started"));
}

} // namespace
