/*
 * Checks how timed buffs start, count down, merge and end. The manager is a single shared object,
 * so SetUp empties it before each test. Each Step moves the clock and then runs one update, and
 * the buffs from Make write their callbacks into a log, whose order is what the tests compare.
 */
#include "TestWorld.h"

#include "core/BuffMgr.h"

namespace {

class BuffMgrTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuffMgr::Inst().allbuffs.clear();
        BuffMgr::Inst().Init();
    }
    // One frame of 0.5 s of real time for the buff manager.
    void Step(float seconds = 0.5f) {
        gc::Time::Advance(seconds);
        BuffMgr::Inst().BuffUpdate();
    }
    // An update is logged as the time left in tenths, cut to a whole number: 0.5 s becomes "a 5".
    // The callbacks keep the bare pointer, so log must live as long as any of them can still be
    // called.
    static std::shared_ptr<BaseBuff> Make(const std::string& key, float d, std::vector<std::string>* log) {
        return std::make_shared<BaseBuff>(
            key, d, [=] { log->push_back(key + " start"); },
            [=](float t) { log->push_back(key + " " + std::to_string(static_cast<int>(t * 10))); },
            [=] { log->push_back(key + " end"); });
    }
};

TEST_F(BuffMgrTest, CountsDownOnGameTimeAndEnds) {
    std::vector<std::string> log;
    BuffMgr::Inst().AddBuff(Make("a", 1.0f, &log));
    EXPECT_TRUE(BuffMgr::Inst().IsBuffRuning("a"));
    Step();
    Step();
    // The last update, with 0 left, still comes before the end callback.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a 5", "a 0", "a end"}));
    EXPECT_FALSE(BuffMgr::Inst().HasBuff());
    gc::Time::SetTimeScale(0);
    BuffMgr::Inst().AddBuff(Make("b", 1.0f, &log));
    Step();
    // startTime holds the time left, not the moment of the start.
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("b")->startTime, 1.0f); // paused with the game
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetEnemyTime(), 1.0f);
}

TEST_F(BuffMgrTest, SameKeyMergesAndEndlessBuffsStay) {
    std::vector<std::string> log;
    BuffMgr::Inst().AddBuff(Make("a", 1.0f, &log));
    BuffMgr::Inst().AddBuff(Make("a", 2.0f, &log));
    EXPECT_EQ(BuffMgr::Inst().allbuffs.size(), 1u);
    // Adding the same key extends the buff by the new duration, 1 + 2 = 3, in both the time left
    // and the total.
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("a")->startTime, 3.0f);
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("a")->duration, 3.0f);

    BuffMgr::Inst().AddBuff(Make("forever", -1, &log));
    BuffMgr::Inst().AddBuff(Make("forever", 5, &log));
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff("forever")->duration, -1);
    Step();
    // An endless buff is updated but never counted down, so it passes its -1 on as -10.
    EXPECT_EQ(log.back(), "forever -10");

    BuffMgr::Inst().LessBuffTime("a", 10);
    Step();
    EXPECT_FALSE(BuffMgr::Inst().HasBuff("a"));
}

TEST_F(BuffMgrTest, EveryBuffAdvancesOnceEvenWhenOthersEndOrStop) {
    std::vector<std::string> log;
    BuffMgr::Inst().AddBuff(Make("first", 0.5f, &log));
    BuffMgr::Inst().AddBuff(Make("second", 2.0f, &log));
    BuffMgr::Inst().GetBuff("second")->Pause();
    BuffMgr::Inst().AddBuff(Make("third", 2.0f, &log));
    log.clear();
    Step();
    // The end of "first" during the update must not make the loop skip "third", which goes from
    // 2.0 to 1.5.
    EXPECT_EQ(log, (std::vector<std::string>{"first 0", "first end", "third 15"}));
    EXPECT_FALSE(BuffMgr::Inst().IsBuffRuning("second"));
    EXPECT_TRUE(BuffMgr::Inst().HasBuff("second"));

    // A buff that stops everything from its own update leaves nothing to advance twice.
    BuffMgr::Inst().GetBuff("third")->UpdataCB = [](float) { BuffMgr::Inst().StopAllBuff(); };
    log.clear();
    Step();
    // Paused buffs are ended too, and "third" ends just once although it was being updated at the
    // time.
    EXPECT_EQ(log, (std::vector<std::string>{"second end", "third end"}));
    EXPECT_FALSE(BuffMgr::Inst().HasBuff());
}

} // namespace
