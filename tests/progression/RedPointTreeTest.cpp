/*
 * Checks a tree of counters whose nodes are addressed by names joined with "|". A change at one
 * node is passed on as a difference to its ancestors, and callbacks on the way receive the new
 * total. Nodes can also be inserted, looked up and deleted by path. The tree is a single shared
 * instance, so the fixture resets it before each test.
 */
#include "TestWorld.h"

#include "progression/RedPointNames.h"
#include "progression/RedPointTree.h"

namespace {

class RedPointTreeTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RedPointTree::Reset();
    }
    RedPointTree& tree() { return RedPointTree::Inst(); }
};

TEST_F(RedPointTreeTest, CountsAddUpAlongThePath) {
    tree().SetRedPointCnt("Root|MagicCube|0", 1);
    tree().SetRedPointCnt("Root|MagicCube|1", 1);
    EXPECT_EQ(tree().GetRedPointCnt(RedPointNames::MagicCube), 2);
    EXPECT_EQ(tree().GetRedPointCnt(RedPointNames::Root), 2);
    // Going from 1 to 0 takes 1 off both ancestors, so they keep the 1 that came from the other
    // child.
    tree().SetRedPointCnt("Root|MagicCube|0", 0);
    EXPECT_EQ(tree().GetRedPointCnt(RedPointNames::MagicCube), 1);
    EXPECT_EQ(tree().GetRedPointCnt(RedPointNames::Root), 1);
    // Decreases are clamped at the target, and its ancestors lose only what it had.
    tree().ChangeRedPointCnt("Root|MagicCube|1", -5);
    EXPECT_EQ(tree().GetRedPointCnt("Root|MagicCube|1"), 0);
    // The node held 1, so a change of -5 takes away just 1 and the root ends at 0, not -4.
    EXPECT_EQ(tree().GetRedPointCnt(RedPointNames::Root), 0);
}

TEST_F(RedPointTreeTest, CallbacksSeeEveryChangeBelowAndNoneForAnUnchangedValue) {
    std::vector<int> seen;
    int owner = 0;
    // The address of owner identifies the callback, and RemoveCallBack needs the same address.
    tree().AddCallBack(RedPointNames::MagicCube, {&owner, [&](int n) { seen.push_back(n); }});
    tree().SetRedPointCnt("Root|MagicCube|2", 1);
    // Writing the same value again is no change, so seen gets no second 1.
    tree().SetRedPointCnt("Root|MagicCube|2", 1);
    tree().SetRedPointCnt("Root|MagicCube|0", 1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    tree().RemoveCallBack(RedPointNames::MagicCube, &owner);
    tree().SetRedPointCnt("Root|MagicCube|0", 0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RedPointTreeTest, RegistrationLookupAndDeletion) {
    EXPECT_EQ(tree().GetRedPointCnt("Root|Nowhere"), 0);
    EXPECT_EQ(tree().SearchNode("Root|Nowhere", false), nullptr); // reading does not create it
    EXPECT_EQ(tree().InsterNode(RedPointNames::Card), nullptr);   // already there
    EXPECT_TRUE(Logged("你已经插入了该节点Root|Card"));
    // An empty path is refused with null, the same answer as for a duplicate.
    EXPECT_EQ(tree().InsterNode(""), nullptr);

    ASSERT_NE(tree().InsterNode("Root|Equip|CanUp|3001"), nullptr);
    tree().DeleteNode("Root|Equip|CanUp|3001");
    EXPECT_EQ(tree().SearchNode("Root|Equip|CanUp|3001", false), nullptr);
    EXPECT_NE(tree().SearchNode(RedPointNames::Equip_CanUp, false), nullptr); // the rest of the path stays
}

} // namespace
