#include "TestWorld.h"

#include "fx/ParticleDestroySelf.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "fx/Pool_Sound.h"
#include "platform/Node.h"

using gc::Node;

namespace {

class PoolTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UseFixtureAssets();
        effects = MakePool<Pool_Effect>("Pool_Effect");
        objects = MakePool<Pool_OBJ>("Pool_OBJ");
    }
    template <class P>
    Node* MakePool(const char* name) {
        Node* n = Node::Create(name);
        n->Add<gc::ObjectPool>()->folder = "PoolTest";
        n->Add<P>();
        return n;
    }
    Node* effects = nullptr;
    Node* objects = nullptr;
};

TEST_F(PoolTest, TakeWithScaleThenReuseAfterHandBack) {
    Node* a = Pool_Effect::GetResources("036_bomb_granata", 2.5f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->LocalScale(), (gc::Vec2{2.5f, 2.5f}));
    EXPECT_EQ(a->Parent(), effects);
    EXPECT_TRUE(a->ActiveSelf());
    ASSERT_NE(a->Find("Spark"), nullptr);

    Node* panel = Node::Create("Panel");
    Node* b = Pool_Effect::GetResources("036_bomb_granata", panel, 1);
    EXPECT_NE(a, b); // a is still out
    EXPECT_EQ(b->Parent(), panel);

    Pool_Effect::RemoveResources(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), effects);
    Pool_Effect::RemoveResources(b);
    EXPECT_EQ(b->Parent(), effects);
    Node* again = Pool_Effect::GetResources("036_bomb_granata", 1);
    EXPECT_TRUE(again == a || again == b);
    EXPECT_EQ(again->LocalScale(), (gc::Vec2{1, 1}));
    EXPECT_EQ(effects->ChildCount(), 2u); // nothing new was made
}

TEST_F(PoolTest, PooledEffectReturnsItselfAfterItsTime) {
    Node* fx = Pool_Effect::GetResources("036_bomb_granata", 1);
    Frames(60 * 2 - 6); // a tenth of a second short of the default 2 s
    EXPECT_TRUE(fx->ActiveSelf());
    Frames(10);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(fx->Parent(), effects);

    // Taken again: the countdown starts afresh, from the template's own time.
    Node* bullet = Pool_OBJ::GetResources("Bullet", objects);
    EXPECT_EQ(bullet->LocalPosition(), (gc::Vec3{0, 0.5f, 0}));
    Frames(20);
    bullet->SetLocalPosition({4, 4, 0});
    Frames(12);
    EXPECT_FALSE(bullet->ActiveSelf()); // 0.5 s
    Node* bullet2 = Pool_OBJ::GetResources("Bullet", objects);
    EXPECT_EQ(bullet2, bullet);
    EXPECT_EQ(bullet2->LocalPosition(), (gc::Vec3{0, 0.5f, 0})); // template place again
    // A new time set while it is out governs this use.
    bullet2->Get<ParticleDestroySelf>()->Restart(1);
    Frames(45);
    EXPECT_TRUE(bullet2->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(bullet2->ActiveSelf());
}

TEST_F(PoolTest, DestroyedPoolYieldsNoneAndStrayHandBacksAreRefused) {
    Node* stray = Node::Create("Stray");
    Pool_Effect::RemoveResources(stray);
    EXPECT_TRUE(Logged("was not taken from this pool"));
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(Pool_Effect::GetResources("NoSuchEffect", 1), nullptr);
    EXPECT_TRUE(Logged("cannot make \"NoSuchEffect\""));

    effects->Destroy();
    Frames(1);
    EXPECT_TRUE(Pool_Effect::IsDestroy);
    EXPECT_EQ(Pool_Effect::GetResources("036_bomb_granata", 1), nullptr);
    EXPECT_FALSE(Pool_OBJ::IsDestroy);
    Node* fresh = MakePool<Pool_Effect>("Pool_Effect"); // the next scene's pool
    EXPECT_FALSE(Pool_Effect::IsDestroy);
    EXPECT_EQ(Pool_Effect::GetResources("036_bomb_granata", 1)->Parent(), fresh);
}

TEST_F(PoolTest, TentaclesAreParkedNotHandedBack) {
    Node* t = Pool_OBJ::GetTentacle();
    ASSERT_NE(t, nullptr);
    Pool_OBJ::RemoveTentacle(t);
    EXPECT_EQ(t->Position(), (gc::Vec3{0, 10000, 0}));
    EXPECT_TRUE(t->ActiveSelf());
    EXPECT_EQ(Pool_OBJ::GetTentacle(), t);
    EXPECT_NE(Pool_OBJ::GetTentacle(), t); // queue empty again: a new one
}

} // namespace
