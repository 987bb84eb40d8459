/*
 * Runs tweens on nodes in simulated frames and checks what they leave behind: positions, scales,
 * colours, callback counts and whether the handle is still active. The fixture tests start a
 * tween, let time pass with Seconds, then compare the value with what the elapsed share of the
 * duration should give. Time moves in whole frames of 1/60 s, so checks in mid-flight allow a
 * small tolerance, while many values at rest are compared exactly. Ease and animation curves are
 * evaluated directly, as they need no world and no frames.
 */
#include "TestWorld.h"

#include "platform/Colorable.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/TweenAnimation.h"
#include "platform/Tweens.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

using gc::Ease;
using gc::LoopType;
using gc::Node;
using gc::Tweens;
using gc::Vec3;

namespace {

class TweenTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Clears the tweens once the world is up, so that a test meets its own tweens alone: some
        // tests expect ActiveCount to be exactly 0, or Kill to return an exact number.
        Tweens::Reset();
        node = Node::Create("Box");
    }
    // Runs frames for about this many seconds (1/60 s frames).
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Made anew for each test at position zero and scale 1, which the expected numbers build on. A
    // test that destroys it must not use the pointer afterwards.
    Node* node = nullptr;
};

// Has no colour to animate, so ColourFadeAndValueTweens can show that Fade refuses such a
// component.
class Plain : public gc::Component {};

// The smallest component a colour tween can work on. The field is public so that tests can set and
// read it without going through the interface.
class Tint : public gc::Component, public gc::Colorable {
public:
    gc::Color GetColor() const override { return color; }
    void SetColor(gc::Color c) override { color = c; }
    gc::Color color{1, 1, 1, 1};
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enumerators by number, which needs them to be contiguous. A curve added after
    // InOutBounce would not be covered until this bound is moved.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(gc::EaseValue(static_cast<Ease>(e), 0), 0, 1e-4);
        EXPECT_NEAR(gc::EaseValue(static_cast<Ease>(e), 1), 1, 1e-4);
        // Progress outside [0, 1] reads as its end on every curve, the linear one included.
        EXPECT_EQ(gc::EaseValue(static_cast<Ease>(e), -0.5f), gc::EaseValue(static_cast<Ease>(e), 0));
        EXPECT_EQ(gc::EaseValue(static_cast<Ease>(e), 1.5f), gc::EaseValue(static_cast<Ease>(e), 1));
    }
    // The expected values follow from the formulas: InQuad is 0.5² = 0.25, OutQuad is 1 - 0.5² =
    // 0.75, OutQuart is 1 - 0.5⁴ = 0.9375, and the first half of InOutCubic is 4t³, so 4 × 0.25³ =
    // 0.0625.
    struct Case { Ease ease; float t, expect; } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},  {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (auto& c : cases) EXPECT_NEAR(gc::EaseValue(c.ease, c.t), c.expect, 1e-4) << static_cast<int>(c.ease);
    EXPECT_GT(gc::EaseValue(Ease::OutBack, 0.6f), 1.0f); // overshoots
    EXPECT_EQ(gc::EaseFromName("OutBack"), Ease::OutBack);
    // An unknown name gives an empty result rather than some fallback curve, so the caller can
    // tell a typing error from a real ease.
    EXPECT_FALSE(gc::EaseFromName("Sideways"));
}

TEST(AnimationCurveTest, KeysFromDataAndBadData) {
    gc::AnimationCurve curve;
    std::string error;
    // The keys are given out of time order on purpose: reading 2 at time 0.5 needs them sorted by
    // time first.
    ASSERT_TRUE(gc::AnimationCurve::FromJson(nlohmann::json::parse("[[1, 0], [0, 0], [0.5, 2]]"), curve, error));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 0);
    // A straight line from (0, 0) to (0.5, 2) would give 1.6 here. The loose bound leaves the
    // exact smoothing between keys open.
    EXPECT_GT(curve.Evaluate(0.4f), 1.0f);
    // A value that is not a number makes the load fail, and the error names the key by its index,
    // counted from 0.
    EXPECT_FALSE(gc::AnimationCurve::FromJson(nlohmann::json::parse("[[0, \"a\"]]"), curve, error));
    EXPECT_NE(error.find("key 0"), std::string::npos);
}

TEST(AnimationCurveTest, AKeptSegmentGivesTheValuesOfAFreshSearch) {
    // Two keys at one time (a jump), keys with given tangents, times forward, back, across the
    // jump, past both ends and not a number.
    gc::AnimationCurve curve;
    std::string error;
    ASSERT_TRUE(gc::AnimationCurve::FromJson(
        nlohmann::json::parse("[[0, 0], [0.3, 5, 1, -2], [0.5, 1], [0.5, 4], [0.9, -1], [1.2, 2, 0, 0]]"), curve, error));
    // Samples the curve at the times in turn with one kept segment, each against a fresh search.
    const auto expectSame = [&curve](std::initializer_list<float> ts) {
        // Evaluate gets this variable to keep its place between calls, so it must live across the
        // whole list of times. Starting it inside the loop would make each call a fresh search and
        // test nothing.
        std::size_t segment = 0;
        for (float t : ts) {
            SCOPED_TRACE(t);
            const float kept = curve.Evaluate(t, segment), fresh = curve.Evaluate(t);
            // Bits are compared because a float comparison would call 0 and -0 equal, and would
            // call a NaN different from itself.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept), std::bit_cast<std::uint32_t>(fresh));
        }
    };
    expectSame({-0.1f, 0.0f, 0.1f, 0.2f, 0.3f, 0.31f, 0.49f, 0.5f, 0.5f, 0.7f, 0.35f, 1.1f, 1.2f, 1.5f, 0.05f, 0.6f,
                0.4f, 0.45f, std::nanf(""), 0.45f});
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 2); // the last key holds
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4);          // the later of two keys at one time

    // Back at the first key with its segment kept: the key's own value, a negative zero too.
    ASSERT_TRUE(gc::AnimationCurve::FromJson(nlohmann::json::parse("[[0, -0.0], [1, 1]]"), curve, error));
    // The first time moves into the segment, the second steps back onto its starting key. The kept
    // segment must then give the key's -0 and not a +0 that came out of interpolating.
    expectSame({0.5f, 0.0f});
}

TEST_F(TweenTest, MovesOnTimeAndCompletesOnce) {
    int completed = 0, updates = 0;
    auto h = Tweens::LocalMove(node, {2, 4, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnUpdate([&] {
        ++updates;
    });
    // Half of a linear one-second move to (2, 4) should stand at (1, 2).
    Seconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 1, 1e-3);
    EXPECT_NEAR(node->LocalPosition().y, 2, 1e-3);
    EXPECT_TRUE(h.IsActive());
    // 36 more frames make 66, six past the end, so a completion that fired again on a later frame
    // would show in the count.
    Seconds(0.6f);
    EXPECT_EQ(node->LocalPosition(), (Vec3{2, 4, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(updates, 60, 1); // one update per frame (float time may need one frame more)
    EXPECT_FALSE(h.IsActive());
    h.SetEase(Ease::InQuad).Kill(); // an ended handle is harmless
}

TEST_F(TweenTest, DelayStartsFromTheValueAtTheEndOfTheDelay) {
    Tweens::MoveX(node, 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    node->SetPosition({4, 1, 0}); // moved by game code during the delay
    // The delay ends here with the tween still at its start value. From 4 to 10, half a second
    // later, x is 4 + 6 / 2 = 7; a start value taken when the tween was made would give 5 instead.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(node->Position().x, 4);
    Seconds(0.5f);
    EXPECT_NEAR(node->Position().x, 7, 1e-3);
    EXPECT_FLOAT_EQ(node->Position().y, 1); // MoveX leaves y alone
}

TEST_F(TweenTest, LoopKinds) {
    // Each pass lasts 1 s and goes from 0 to 1. At 1.5 s Restart is halfway through its second
    // pass and Yoyo halfway back, both at 0.5; at 2.25 s a third Yoyo pass runs forward again, at
    // 0.25. Incremental adds a full pass each time, so 2.5 s gives 2.5 and three passes end at 3.
    struct Case { LoopType type; int loops; float seconds, expectX; } cases[] = {
        {LoopType::Restart, 2, 1.5f, 0.5f},  {LoopType::Restart, 2, 3, 1},
        {LoopType::Yoyo, 2, 1.5f, 0.5f},     {LoopType::Yoyo, 2, 3, 0},     {LoopType::Yoyo, 3, 2.25f, 0.25f},
        {LoopType::Incremental, 3, 2.5f, 2.5f}, {LoopType::Incremental, 3, 4, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " at " << c.seconds);
        // A node of its own lets each case begin at x = 0, whatever the case before it left
        // behind.
        Node* n = Node::Create("Looper");
        Tweens::LocalMoveX(n, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Seconds(c.seconds);
        EXPECT_NEAR(n->LocalPosition().x, c.expectX, 1e-3);
        n->Destroy();
        Frames(1);
    }
    auto endless = Tweens::LocalRotate(node, 90, 0.1f).SetLoops(-1, LoopType::Yoyo);
    Seconds(5);
    EXPECT_TRUE(endless.IsActive());
    // Complete has to jump to an end, which an endless tween does not have. Kill needs no end, so
    // it does stop the tween and counts it.
    Tweens::Complete(node); // endless loops are not completed
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(Tweens::Kill(node), 1);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    int completed = 0;
    Tweens::LocalMove(node, {5, 0, 0}, 1).OnComplete([&] { ++completed; });
    Tweens::Scale(node, 3, 1).OnComplete([&] { ++completed; });
    Node* other = Node::Create("Other");
    auto otherTween = Tweens::LocalMoveY(other, 1, 1);
    Seconds(0.2f);
    // Complete returns how many tweens it finished, puts each at its end value and calls its
    // OnComplete. The tween on the other node is neither counted nor moved.
    EXPECT_EQ(Tweens::Complete(node), 2);
    EXPECT_EQ(node->LocalPosition().x, 5);
    EXPECT_EQ(node->LocalScale().x, 3);
    EXPECT_EQ(completed, 2);

    Tweens::LocalMove(node, {0, 0, 0}, 1).OnComplete([&] { ++completed; });
    Seconds(0.5f);
    const float x = node->LocalPosition().x;
    // Killing halfway is no completion: the value stays where it is and the count of completions
    // remains 2.
    EXPECT_EQ(Tweens::Kill(node), 1);
    EXPECT_TRUE(otherTween.IsActive()); // other targets untouched
    Seconds(1);
    EXPECT_EQ(node->LocalPosition().x, x); // stays where it was killed
    EXPECT_EQ(completed, 2);

    // A node made in the slot of one that died is not the target of the dead one's tween.
    Node* gone = Node::Create("Gone");
    auto orphan = Tweens::LocalMoveY(gone, 1, 5);
    const std::uint32_t slot = gone->SlotIndex();
    gone->Destroy();
    Frames(1);
    Node* heir = Node::Create("Heir");
    // The check below means something only if the new node really took the old slot, so the test
    // stops here if it did not. Kill must tell the two nodes apart by more than the slot number.
    ASSERT_EQ(heir->SlotIndex(), slot);
    ASSERT_TRUE(orphan.IsActive()); // not yet swept: it learns of its loss when it next runs
    EXPECT_EQ(Tweens::Kill(heir), 0);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
    int completed = 0;
    auto h = Tweens::LocalMove(node, {5, 0, 0}, 1).OnComplete([&] { ++completed; });
    // One tween is bound to a node and the other to a component, to show that destroying the
    // component's node ends its tween as well.
    auto* tint = Node::Create("Sprite")->Add<Tint>();
    auto fade = Tweens::Fade(tint, 0, 1);
    Seconds(0.2f);
    node->Destroy();
    tint->node()->Destroy();
    Seconds(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Losing the target is not a completion, so the callback stays silent. The count of 0 after it
    // shows that the records are given back too, not just the handles switched off.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenOfANodeOrAColourStaysBoundToWhatItAnimates) {
    auto* tint = Node::Create("Sprite")->Add<Tint>();
    // Both calls try to bind the tween to something other than what it animates. They are refused
    // with a log line, and the deaths below show which object still decides.
    auto fade = Tweens::Fade(tint, 0, 1).SetTarget(node);
    auto move = Tweens::LocalMoveX(node, 1, 1).SetTarget(tint);
    EXPECT_TRUE(Logged("bound to what it animates"));
    Seconds(0.2f);
    tint->node()->Destroy();
    Seconds(0.2f);
    EXPECT_FALSE(fade.IsActive()); // died with its component, though node lives on
    EXPECT_TRUE(move.IsActive());
    EXPECT_GT(node->LocalPosition().x, 0);
}

TEST_F(TweenTest, ScaledAndRealTime) {
    // With game time stopped, the plain tween stands still while the one with SetUpdate(true) runs
    // on real time.
    gc::Time::SetTimeScale(0);
    Node* real = Node::Create("Real");
    Tweens::LocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(real, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Seconds(0.25f);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_NEAR(real->LocalPosition().x, 0.5f, 1e-3);
    gc::Time::SetTimeScale(3);
    // 5 frames × 1/60 s × 3 is 0.25 s, half of the 0.5 s duration.
    Frames(5); // a quarter of a second of game time
    EXPECT_NEAR(node->LocalPosition().x, 0.5f, 1e-3);
}

TEST_F(TweenTest, ColourFadeAndValueTweens) {
    auto* tint = node->Add<Tint>();
    tint->color = {1, 0, 0, 1};
    Tweens::Fade(tint, 0, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3);
    EXPECT_EQ(tint->color.r, 1); // fade leaves the colour alone
    // The fade still has half its time to run and would go on writing alpha over the colour
    // tween's values.
    Tweens::Kill(tint);
    Tweens::ColorTo(tint, {0, 0, 1, 1}, 0.5f);
    Seconds(0.6f);
    EXPECT_EQ(tint->color, (gc::Color{0, 0, 1, 1}));

    float volume = 0.2f;
    // A value without a component is animated through a getter and a setter. Half of the way from
    // 0.2 to 1.0 is 0.6.
    Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.4f).SetEase(Ease::Linear);
    Seconds(0.2f);
    EXPECT_NEAR(volume, 0.6f, 1e-3);
    // The call still returns a handle, but one that is not active, and the reason goes to the log.
    EXPECT_FALSE(Tweens::Fade(node->Add<Plain>(), 0, 1).IsActive());
    EXPECT_TRUE(Logged("has no colour"));
}

TEST_F(TweenTest, CustomCurveAndRelative) {
    auto curve = std::make_shared<const gc::AnimationCurve>(gc::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}})); // there and back
    Tweens::LocalMoveX(node, 4, 1).SetEase(curve);
    Seconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 4, 1e-3);
    // The curve ends at 0, so the node comes back to its start. Snapping to the target value at
    // the end would leave it at 4.
    Seconds(0.6f);
    EXPECT_NEAR(node->LocalPosition().x, 0, 1e-3);
    node->SetLocalPosition({1, 1, 0});
    // A relative target is added to the start: (1, 1) + (0, 2) = (1, 3).
    Tweens::LocalMove(node, {0, 2, 0}, 0.5f).SetRelative();
    Seconds(0.6f);
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 3, 0}));
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
    node->SetLocalPosition({1, 2, 0});
    float farthest = 0;
    auto track = [&] { farthest = std::max(farthest, (node->LocalPosition() - Vec3{1, 2, 0}).Length()); };
    Tweens::ShakePosition(node, 1, 0.5f, 10, 90).OnUpdate(track);
    Seconds(0.5f);
    EXPECT_GT(farthest, 0.05f);
    Seconds(0.6f);
    // The offset may reach the strength 0.5 on both x and y at once, so the longest distance is
    // the diagonal, 0.5 × √2, about 0.71.
    EXPECT_LE(farthest, 0.5f * std::sqrt(2.0f) + 1e-3);
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 2, 0}));

    Tweens::PunchScale(node, {0.5f, 0.5f}, 0.5f);
    Seconds(0.1f);
    EXPECT_NE(node->LocalScale().x, 1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1);

    // A shake started while another runs completes the first one before it starts.
    auto endless = Tweens::ShakePosition(node, 0.3f, 0.2f, 50).SetLoops(-1, LoopType::Incremental);
    // Two seconds hold six full passes of 0.3 s. Incremental loops must not add up here: with
    // strength 0.2 the offset stays within 0.2 × √2, about 0.28, of the start.
    Seconds(2);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_LE((node->LocalPosition() - Vec3{1, 2, 0}).Length(), 0.3f);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalCallback) {
    std::vector<std::string> order;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(node, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { order.push_back("cb"); })
        .Append(Tweens::LocalMoveY(node, 1, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("done"); });
    // Join runs beside the move before it and adds no time, so the length is 0.5 + 0.25 + 0.25.
    // The callback sits at 0.75 s, between the pause and the move along y.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Seconds(0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 0.5f, 1e-3);
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-3);
    // At 0.7 s the sequence is still in its pause, just short of the callback. The next 0.1 s
    // crosses 0.75 s and leaves the y move 0.05 s in, a fifth of its way.
    Seconds(0.45f);
    EXPECT_TRUE(order.empty());
    Seconds(0.1f);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_NEAR(node->LocalPosition().y, 0.2f, 0.05f);
    Seconds(0.3f);
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(order.back(), "done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSequenceReplaysFromItsStart) {
    int calls = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(node, 3, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetLoops(3);
    // One loop lasts 1 s and the callback sits at 0.25 s of each, so it has run twice by now. The
    // node was at 3 when the first loop ended, yet x is 0.3 / 0.5 = 0.6, since each loop starts
    // again from the first start value.
    Seconds(1.3f); // second loop, 0.3 s in
    EXPECT_NEAR(node->LocalPosition().x, 0.6f, 1e-3);
    EXPECT_EQ(calls, 2);
    Seconds(2);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 3);
    EXPECT_EQ(calls, 3);
    // A sequence dies with the target of its own; killing it stops its parts too.
    Tweens::Sequence().Append(Tweens::LocalMoveX(node, 0, 1)).SetTarget(node);
    Seconds(0.2f);
    Tweens::Kill(node);
    const float x = node->LocalPosition().x;
    Seconds(1);
    EXPECT_EQ(node->LocalPosition().x, x);
    // The count includes the parts of a sequence, so 0 shows that the move inside it was released
    // along with it.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PooledRecordsAreReusedAndOldHandlesStayDead) {
    auto first = Tweens::LocalMoveX(node, 1, 0.1f);
    Seconds(0.2f);
    auto second = Tweens::LocalMoveX(node, 2, 0.1f); // same slot, new generation
    EXPECT_FALSE(first.IsActive());
    // The old handle points to a record that now belongs to the second tween. Its generation no
    // longer matches, so the kill must not reach that tween.
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

} // namespace

namespace {

TEST_F(TweenTest, TemplateTweenPlaysWhileItsNodeIsActive) {
    Node* ray = BuildInScene(R"({"name": "Ray", "components": [
        {"type": "TweenAnimation", "tween": "LocalRotate", "to": 90, "duration": 1, "ease": "Linear",
         "loops": -1, "relative": true, "loopType": "Sideways"}]})");
    ASSERT_NE(ray, nullptr);
    // A bad field is reported with its component and name, and the rest of the component still
    // loads: the rotation plays below.
    EXPECT_TRUE(Logged("TweenAnimation.loopType: expected Restart, Yoyo or Incremental"));
    Seconds(0.5f);
    EXPECT_NEAR(ray->LocalRotation(), 45, 0.5f);
    ray->SetActive(false);
    EXPECT_FALSE(ray->Get<gc::TweenAnimation>()->IsPlaying());
    // The ray stopped at 45°. The relative tween now takes that as its start, so half of its 90°
    // leads to 90; starting from the first angle again would give 45.
    ray->SetActive(true); // starts afresh from where it stands
    Seconds(0.5f);
    EXPECT_NEAR(ray->LocalRotation(), 90, 0.5f);
}

} // namespace
