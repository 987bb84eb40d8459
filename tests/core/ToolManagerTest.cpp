/*
 * Exercises the static helpers for weighted picks, chances, distinct draws, child activation,
 * ordering and angles, then the delayed actions of the shared ToolManager instance. Most random
 * checks repeat an outcome that must be certain; one compares a long-run share within a tolerance.
 * The delayed-action test advances frames itself and sets a scaled clock against a real one across
 * a scene load.
 */
#include "TestWorld.h"

#include "core/ToolManager.h"
#include "platform/Random.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>

namespace {

class ToolManagerTest : public TestWorld {};

TEST_F(ToolManagerTest, WeightedPickFollowsTheWeights) {
    const int onlyMiddle[] = {0, 5, 0};
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ToolManager::GetIndexByWeight(onlyMiddle), 1);

    const int weights[] = {1, 3};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[ToolManager::GetIndexByWeight(weights)];
    EXPECT_EQ(counts.size(), 2u);
    // Index 1 holds 3 of the 4 weight units, hence 0.75. Over 4000 draws the standard deviation of
    // that share is about 0.007, so 0.03 leaves room for more than four of them.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST_F(ToolManagerTest, WeightedPickWithNoPositiveWeightReturnsMinusOneAndLogs) {
    const int zeros[] = {0, 0};
    EXPECT_EQ(ToolManager::GetIndexByWeight(zeros), -1);
    EXPECT_TRUE(Logged("1---1"));
    EXPECT_EQ(ToolManager::GetIndexByWeight(std::span<const int>{}), -1);
}

TEST_F(ToolManagerTest, ProbabilityBounds) {
    for (int i = 0; i < 500; ++i) {
        // The repetition matters because a chance that is only nearly certain would pass a single
        // try. 250 and -3.0f show that values beyond the range act like its nearest end.
        ASSERT_TRUE(ToolManager::Probability(100));
        ASSERT_FALSE(ToolManager::Probability(0));
        ASSERT_TRUE(ToolManager::Probability(1.0f));
        ASSERT_FALSE(ToolManager::Probability(0.0f));
        ASSERT_TRUE(ToolManager::Probability(250));
        ASSERT_FALSE(ToolManager::Probability(-3.0f));
    }
}

TEST_F(ToolManagerTest, GetRandomsDrawsDistinctNumbersInRange) {
    const auto picks = ToolManager::getRandoms(5, 10, 20);
    ASSERT_EQ(picks.size(), 5u);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 5u);
    for (int v : picks) EXPECT_TRUE(v >= 10 && v < 20);
    EXPECT_FALSE(Logged("参数不对！"));

    // Five distinct numbers cannot come from 0, 1 and 2. The call logs this and still yields each
    // value of the range; comparing as sets leaves the length and order of the result open.
    const auto tooMany = ToolManager::getRandoms(5, 0, 3);
    EXPECT_TRUE(Logged("参数不对！"));
    EXPECT_EQ(std::set<int>(tooMany.begin(), tooMany.end()), (std::set<int>{0, 1, 2}));
}

TEST_F(ToolManagerTest, SameSeedSameDraws) {
    gc::Random::Seed(99);
    const auto first = ToolManager::getRandoms(6, 0, 100);
    gc::Random::Seed(99);
    EXPECT_EQ(ToolManager::getRandoms(6, 0, 100), first);
}

TEST_F(ToolManagerTest, ChildActivationHelpers) {
    gc::Node* parent = gc::Node::Create("P");
    for (int i = 0; i < 4; ++i) gc::Node::Create("c" + std::to_string(i), parent);
    const auto states = [&] {
        std::string s;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) s += parent->Child(i)->ActiveSelf() ? '1' : '0';
        return s;
    };
    ToolManager::SetSomeChildActiveState(true, parent, 0);
    EXPECT_EQ(states(), "1111");
    // The number is the first index that takes the flag, and the children before it take the
    // opposite: true with 2 gives 0011, false with 1 gives 1000.
    ToolManager::SetSomeChildActiveState(true, parent, 2);
    EXPECT_EQ(states(), "0011");
    ToolManager::SetSomeChildActiveState(false, parent, 1);
    EXPECT_EQ(states(), "1000");
    const int listed[] = {1, 3};
    // Listed children are exceptions to the flag: with true, 1 and 3 end up inactive and the
    // others active.
    ToolManager::SetAllChildActiveState(parent, true, listed);
    EXPECT_EQ(states(), "1010");
}

TEST_F(ToolManagerTest, OrderIndexIsStable) {
    const float keys[] = {3, 1, 3, 0, 1};
    const auto key = [&](int i) { return keys[i]; };
    // Equal keys keep their index order in both directions. Reversing the ascending result would
    // give 2, 0, 4, 1, 3, so descending order needs a sort of its own.
    EXPECT_EQ(ToolManager::GetOrderIndex(5, true, key), (std::vector<int>{3, 1, 4, 0, 2}));
    EXPECT_EQ(ToolManager::GetOrderIndex(5, false, key), (std::vector<int>{0, 2, 1, 4, 3}));
}

TEST_F(ToolManagerTest, Angles) {
    EXPECT_NEAR(ToolManager::GetAngle({0, 0, 0}, {0, -5, 0}), 0, 1e-4);
    EXPECT_NEAR(ToolManager::GetAngle({0, 0, 0}, {0, 5, 0}), 180, 1e-4);
    EXPECT_NEAR(ToolManager::GetAngle({0, 0, 0}, {3, 0, 0}), 90, 1e-4);
    EXPECT_NEAR(ToolManager::GetAngle({1, 1, 0}, {1, 1, 0}), 90, 1e-4); // no direction
    // A sprite pointing right turns to face its target.
    EXPECT_NEAR(ToolManager::GetAngle2D({0, 0, 0}, {1, 0, 0}), 0, 1e-4);
    // The result is not brought into a half round: a target straight up gives -270, the same turn
    // as 90.
    EXPECT_NEAR(ToolManager::GetAngle2D({0, 0, 0}, {0, 1, 0}), -270, 1e-4);
    EXPECT_NEAR(ToolManager::GetAngle2D({0, 0, 0}, {-1, 0, 0}), -180, 1e-4);
}

TEST_F(ToolManagerTest, WrappedDegreesAreTheLibrarysRemainderBitForBit) {
    // Comparing bit patterns tells -0 from +0 and lets a NaN match itself, which == on floats
    // would not do.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const auto check = [&](float x) {
        ASSERT_EQ(bits(ToolManager::WrapDegrees(x)), bits(std::remainder(x, 360.f))) << x;
    };
    // The edges of the half round and the ties beyond it, zeros of both signs, the smallest and
    // largest values and what is not finite, each with its neighbours.
    const float inf = std::numeric_limits<float>::infinity();
    for (const float edge : {0.f, -0.f, 180.f, -180.f, 360.f, -360.f, 540.f, -540.f, 900.f,
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(), inf, -inf,
                             std::numeric_limits<float>::quiet_NaN()})
        for (const float x : {edge, std::nextafter(edge, inf), std::nextafter(edge, -inf)}) check(x);
    // Turns over a few rounds either way, and any bit pattern.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> turns(-1000, 1000);
    for (int i = 0; i < 1'000'000; ++i) check(turns(rng));
    for (int i = 0; i < 1'000'000; ++i) check(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
}

TEST_F(ToolManagerTest, DelayedActionsSurviveASceneLoadAndFollowTheirClock) {
    int game = 0, real = 0, next = 0;
    ToolManager::inst()->DoAction(0.5f, [&] { ++game; });
    ToolManager::inst()->DoActionRealtime(0.5f, [&] { ++real; });
    ToolManager::inst()->DoAction([&] { ++next; });
    ToolManager::inst()->DoAction(0.1f, nullptr); // an absent action does nothing
    // At scale 0 only the scaled clock stands still; the next-frame action and the real-time one
    // must still run.
    gc::Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(next, 1);
    gc::Engine::Inst().Scenes().LoadScene("MainScene");
    Frames(40);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    gc::Time::SetTimeScale(1);
    Frames(31);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(ToolManager::inst()->node()->Name(), "ToolManager");
}

} // namespace
