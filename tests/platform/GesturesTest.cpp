/*
 * Feeds pointer events into the input queue, runs frames and checks which gestures come out. The
 * fixture subscribes to four gesture kinds and writes their names in order of arrival, so a whole
 * touch is compared as one list. Time passes only through Frames, which is how a tap and a long
 * press are made to differ.
 */
#include "TestWorld.h"

#include "platform/Gestures.h"
#include "platform/Input.h"

namespace {

class GesturesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        const std::pair<gc::GestureEvent, const char*> names[] = {{gc::GestureEvent::TouchStart, "start"},
                                                                 {gc::GestureEvent::FingerMove, "move"},
                                                                 {gc::GestureEvent::TouchEnd, "end"},
                                                                 {gc::GestureEvent::SimpleTap, "tap"}};
        for (auto [event, name] : names)
            gc::Gestures::Subscribe(event, [this, name = std::string(name)](const gc::Gesture&) { seen_.push_back(name); });
    }
    std::vector<std::string> seen_;
};

// One touch to play back, with the gesture names it must give in exact order.
struct Touch {
    const char* name;
    std::vector<gc::Vec2> moves; // offsets from the start, one frame each
    int heldFrames;              // frames between the last move and the lift
    std::vector<std::string> expected;
};

TEST_F(GesturesTest, TapsAndDragsAreToldApartByDistanceAndTime) {
    // The wobble ends about 15.6 units from the start and is still a tap. The first drag step, 20
    // units away, gives no move, so three steps report two. A drag that returns to its start stays
    // a drag and ends without a tap.
    const Touch cases[] = {
        {"quick tap", {}, 1, {"start", "tap", "end"}},
        {"tap with a small wobble", {{8, -6}, {-10, 12}}, 1, {"start", "tap", "end"}},
        {"drag", {{20, 0}, {60, 0}, {120, 40}}, 1, {"start", "move", "move", "end"}},
        {"drag and back to the start", {{200, 0}, {0, 0}}, 1, {"start", "move", "move", "end"}},
        {"long press", {}, 40, {"start", "end"}},
    };
    for (const Touch& c : cases) {
        seen_.clear();
        const gc::Vec2 start{500, 900};
        gc::Input::Push({gc::PointerEvent::Type::Down, start});
        Frames(1);
        for (gc::Vec2 m : c.moves) {
            gc::Input::Push({gc::PointerEvent::Type::Move, start + m});
            Frames(1);
        }
        // The last Down or Move has already had its frame, so one held frame means no extra ones
        // here.
        Frames(c.heldFrames - 1);
        // The finger lifts where it last was, so the lift adds no movement of its own.
        gc::Input::Push({gc::PointerEvent::Type::Up, start + (c.moves.empty() ? gc::Vec2{} : c.moves.back())});
        Frames(1);
        EXPECT_EQ(seen_, c.expected) << c.name;
    }
}

TEST_F(GesturesTest, MoveReportsItsPositionsAndDeltas) {
    std::vector<gc::Gesture> moves;
    gc::Gestures::Subscribe(gc::GestureEvent::FingerMove, [&](const gc::Gesture& g) { moves.push_back(g); });
    // All four events fall in one frame and must not be merged. Each delta is taken from the event
    // before: (100,200) less (100,100) gives (0,100), then (150,250) less (100,200) gives (50,50).
    gc::Input::Push({gc::PointerEvent::Type::Down, {100, 100}});
    gc::Input::Push({gc::PointerEvent::Type::Move, {100, 200}});
    gc::Input::Push({gc::PointerEvent::Type::Move, {150, 250}});
    gc::Input::Push({gc::PointerEvent::Type::Up, {150, 250}});
    Frames(1);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].startPosition, (gc::Vec2{100, 100}));
    EXPECT_EQ(moves[0].deltaPosition, (gc::Vec2{0, 100}));
    EXPECT_EQ(moves[1].position, (gc::Vec2{150, 250}));
    EXPECT_EQ(moves[1].deltaPosition, (gc::Vec2{50, 50}));
}

TEST_F(GesturesTest, ListenerMayUnsubscribeWhileTheEventRuns) {
    int calls = 0;
    int id = 0;
    // The id is captured by reference because it is known only after Subscribe returns, while the
    // listener runs later. It removes itself in the first touch, so the second must not reach it.
    id = gc::Gestures::Subscribe(gc::GestureEvent::TouchStart, [&](const gc::Gesture&) {
        ++calls;
        gc::Gestures::Unsubscribe(id);
    });
    for (int i = 0; i < 2; ++i) {
        gc::Input::Push({gc::PointerEvent::Type::Down, {10, 10}});
        gc::Input::Push({gc::PointerEvent::Type::Up, {10, 10}});
        Frames(1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gc::Input::FrameEvents().empty()) << "the frame's events are cleared at its end";
}

} // namespace
