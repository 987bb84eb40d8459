/*
 * Exercises the effect and object pools together with the components that live on pooled nodes. A
 * node is taken by name, placed under the pool or a given parent, and returns either through an
 * explicit hand-back or when its ParticleDestroySelf runs out. The tests advance the world frame
 * by frame, at 60 frames to the second, and look at the nodes after each stretch. Most use small
 * fixture assets; the last one loads the real effect pool and checks every effect name in its
 * list.
 */
#include "TestWorld.h"

#include "fx/EffectHelper.h"
#include "fx/FollowEffect.h"
#include "fx/Fragment.h"
#include "fx/ParticleDestroySelf.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "fx/Pool_Sound.h"
#include "fx/VFX.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/ParticleEmitter.h"
#include "platform/Resources.h"
#include "platform/RigidBody2D.h"
#include "platform/WorldText.h"

using gc::Node;

namespace {

// Gives each test a fresh effect pool and object pool that read their templates from the fixture
// assets.
class PoolTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The fixture assets are selected before any pool is made, so the pools find the test
        // templates.
        UseFixtureAssets();
        effects = MakePool<Pool_Effect>("Pool_Effect");
        objects = MakePool<Pool_OBJ>("Pool_OBJ");
    }
    // Builds a pool node of the kind P. The folder is set before P is added, so P joins a node
    // whose ObjectPool already knows where its templates are.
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
    // Both nodes are free by now, and the test leaves open which one the pool picks.
    EXPECT_TRUE(again == a || again == b);
    // The node may have been scaled to 2.5 in its earlier use; each take must set the scale again.
    EXPECT_EQ(again->LocalScale(), (gc::Vec2{1, 1}));
    // Nodes a and b are the only two ever made, and b counts here because its hand-back moved it
    // from the panel to the pool.
    EXPECT_EQ(effects->ChildCount(), 2u); // nothing new was made
}

TEST_F(PoolTest, PooledEffectReturnsItselfAfterItsTime) {
    Node* fx = Pool_Effect::GetResources("036_bomb_granata", 1);
    // 114 frames are 1.9 s, so the effect is still out; the ten frames below bring it to about
    // 2.07 s.
    Frames(60 * 2 - 6); // a tenth of a second short of the default 2 s
    EXPECT_TRUE(fx->ActiveSelf());
    Frames(10);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(fx->Parent(), effects);

    // Taken again: the countdown starts afresh, from the template's own time.
    Node* bullet = Pool_OBJ::GetResources("Bullet", objects);
    EXPECT_EQ(bullet->LocalPosition(), (gc::Vec3{0, 0.5f, 0}));
    Frames(20);
    // Moves the bullet away from its template place, so that the next take can show the position
    // being reset.
    bullet->SetLocalPosition({4, 4, 0});
    // 20 and 12 frames make 32, about 0.53 s, just past the bullet's own 0.5 s.
    Frames(12);
    EXPECT_FALSE(bullet->ActiveSelf()); // 0.5 s
    Node* bullet2 = Pool_OBJ::GetResources("Bullet", objects);
    EXPECT_EQ(bullet2, bullet);
    EXPECT_EQ(bullet2->LocalPosition(), (gc::Vec3{0, 0.5f, 0})); // template place again
    // A new time set while it is out governs this use.
    bullet2->Get<ParticleDestroySelf>()->Restart(1);
    // 45 frames are 0.75 s, past the template's 0.5 s but short of the new 1 s; 20 more make about
    // 1.08 s.
    Frames(45);
    EXPECT_TRUE(bullet2->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(bullet2->ActiveSelf());
}

// A refused hand-back leaves the stray node active, and an unknown name gives null; both are
// logged.
TEST_F(PoolTest, DestroyedPoolYieldsNoneAndStrayHandBacksAreRefused) {
    Node* stray = Node::Create("Stray");
    Pool_Effect::RemoveResources(stray);
    EXPECT_TRUE(Logged("was not taken from this pool"));
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(Pool_Effect::GetResources("NoSuchEffect", 1), nullptr);
    EXPECT_TRUE(Logged("cannot make \"NoSuchEffect\""));

    effects->Destroy();
    // The destruction is checked after a frame has run, not straight after the call.
    Frames(1);
    EXPECT_TRUE(Pool_Effect::IsDestroy);
    EXPECT_EQ(Pool_Effect::GetResources("036_bomb_granata", 1), nullptr);
    // The flag belongs to each pool class, so losing the effect pool does not mark the object pool
    // as gone.
    EXPECT_FALSE(Pool_OBJ::IsDestroy);
    Node* fresh = MakePool<Pool_Effect>("Pool_Effect"); // the next scene's pool
    EXPECT_FALSE(Pool_Effect::IsDestroy);
    EXPECT_EQ(Pool_Effect::GetResources("036_bomb_granata", 1)->Parent(), fresh);
}

// A removed tentacle stays active, far away at height 10000, and waits in a queue. The first take
// afterwards gets it back, the second finds the queue empty and makes another.
TEST_F(PoolTest, TentaclesAreParkedNotHandedBack) {
    Node* t = Pool_OBJ::GetTentacle();
    ASSERT_NE(t, nullptr);
    Pool_OBJ::RemoveTentacle(t);
    EXPECT_EQ(t->Position(), (gc::Vec3{0, 10000, 0}));
    EXPECT_TRUE(t->ActiveSelf());
    EXPECT_EQ(Pool_OBJ::GetTentacle(), t);
    EXPECT_NE(Pool_OBJ::GetTentacle(), t); // queue empty again: a new one
}

TEST_F(PoolTest, VfxPoolTakesUnderParentsAndShowsLabels) {
    Node* vfx = MakePool<VFX>("VFX");
    Node* car = Node::Create("Car");
    EXPECT_EQ(VFX::GetResources("036_bomb_granata")->Parent(), vfx);
    EXPECT_EQ(VFX::GetResources("036_bomb_granata", car)->Parent(), car);
    Node* tentacle = VFX::GetTentacle(car);
    ASSERT_NE(tentacle, nullptr);
    EXPECT_EQ(tentacle->Parent(), car);

    VFX::ShowTip("暴击", {3, 4, 0});
    Node* tip = vfx->Find("UITip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(tip->Position(), (gc::Vec3{3, 4, 0}));
    EXPECT_EQ(tip->LocalScale(), (gc::Vec2{1, 1}));
    EXPECT_EQ(tip->Find("Tip/Text")->Get<gc::WorldText>()->GetText(), "暴击");

    vfx->Destroy();
    Frames(1);
    EXPECT_EQ(VFX::GetResources("036_bomb_granata"), nullptr);
    VFX::ShowTip("x", {}); // a label during teardown is simply not shown
}

TEST_F(PoolTest, PooledEffectFindsItsEmitterInItselfOrAChild) {
    Node* sparks = Pool_Effect::GetResources("Sparks", 1);
    // The emitter sits on the child "Burst", not on the effect's root, and is still found.
    EXPECT_EQ(sparks->Get<ParticleDestroySelf>()->particle.Get(), sparks->Find("Burst")->Get<gc::ParticleEmitter>());
    Node* plain = Pool_Effect::GetResources("036_bomb_granata", 1);
    // Without an emitter anywhere the reference stays empty, so code using it must test it first.
    EXPECT_FALSE(plain->Get<ParticleDestroySelf>()->particle);
}

TEST_F(PoolTest, FollowEffectTracksItsTargetUntilItIsGone) {
    Node* target = Node::Create("Zombie");
    target->SetPosition({2, 0, 0});
    Node* fx = Pool_Effect::GetResources("036_bomb_granata", 1);
    fx->SetPosition({-5, -5, 0});
    FollowEffect* follow = fx->Add<FollowEffect>();
    // Tra is the component's own node as soon as it is added.
    EXPECT_EQ(follow->Tra.Get(), fx);
    Frames(1);
    EXPECT_EQ(fx->Position(), (gc::Vec3{-5, -5, 0})); // no target: it stays

    follow->SetTarget(target, {0, 1.5f, 0});
    // The target moves after SetTarget, which shows that its position is read each frame: (4, 1)
    // plus the offset (0, 1.5) gives (4, 2.5).
    target->SetPosition({4, 1, 0});
    Frames(1);
    EXPECT_EQ(fx->Position(), (gc::Vec3{4, 2.5f, 0}));
    target->Destroy();
    Frames(2);
    // With the target destroyed, the effect stays at the last place it followed to.
    EXPECT_EQ(fx->Position(), (gc::Vec3{4, 2.5f, 0}));
}

// Follows one wreck from its detachment to its removal: the pieces fly off, keep full size until
// 2.5 s, shrink, and are gone at 3 s.
TEST_F(PoolTest, FragmentFliesApartShrinksAndLeavesNothing) {
    Node* car = BuildInScene(R"({"name": "Car", "pos": [10, 0], "children": [
        {"name": "Wreck", "pos": [0, 2], "components": [{"type": "Fragment"}], "children": [
            {"name": "Left", "pos": [-1, 0]}, {"name": "Right", "pos": [1, 0]}, {"name": "Core"}]}]})");
    ASSERT_NE(car, nullptr);
    Node* wreck = car->Find("Wreck");
    // Starts hidden, so the checks after Explosion prove that the call itself switches the wreck
    // on.
    wreck->SetActive(false);
    Node* left = wreck->Find("Left");
    Node* right = wreck->Find("Right");
    Node* core = wreck->Find("Core");
    // A Ref turns false once its node is destroyed, so it can be tested at the end, when the plain
    // pointer must no longer be used.
    gc::Ref<Node> alive = wreck;

    wreck->Get<Fragment>()->Explosion();
    EXPECT_EQ(wreck->Parent(), nullptr);
    EXPECT_TRUE(wreck->ActiveInHierarchy());
    EXPECT_EQ(wreck->Position(), (gc::Vec3{10, 2, 0})); // detached where it stood
    Node* crash = effects->Find("018_crash02");
    ASSERT_NE(crash, nullptr);
    // The crash effect comes from the effect pool and appears one unit above the wreck, at 2 + 1 =
    // 3.
    EXPECT_EQ(crash->Position(), (gc::Vec3{10, 3, 0}));
    for (Node* piece : {left, right, core}) {
        EXPECT_EQ(piece->Layer(), gc::Layers::NameToLayer("Fragment"));
        EXPECT_NE(piece->Get<gc::RigidBody2D>(), nullptr);
    }

    Frames(30);
    // Left began at x = 9 and right at x = 11, so passing these marks means each moved away from
    // the centre.
    EXPECT_LT(left->Position().x, 9.f); // thrown outwards, each its own way
    EXPECT_GT(right->Position().x, 11.f);
    EXPECT_GT(core->Position().y - right->Position().y, 0.f); // the centre piece goes up
    Frames(120); // 2.5 s
    EXPECT_EQ(left->LocalScale(), (gc::Vec2{1, 1}));
    // 165 frames are 2.75 s, halfway through the final half second, so the scale is near 0.5.
    Frames(15);
    EXPECT_GT(left->LocalScale().x, 0.4f);
    EXPECT_LT(left->LocalScale().x, 0.6f);
    // 179 frames, just under 3 s: the wreck must still exist. Three more take it past the limit.
    Frames(14);
    EXPECT_TRUE(alive);
    Frames(3);
    EXPECT_FALSE(alive); // gone after 3 s
}

TEST_F(PoolTest, EffectHelperRestartsItsEmitter) {
    Node* fx = BuildInScene(R"({"name": "Hit", "components": [{"type": "EffectHelper"},
        {"type": "ParticleEmitter", "burst": 3, "lifetime": [10, 10], "duration": 0.1}]})");
    auto* emitter = fx->Get<gc::ParticleEmitter>();
    // 12 frames are 0.2 s, beyond the 0.1 s duration, so emission has stopped, while the three
    // particles live for 10 s.
    Frames(12);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(emitter->Particles().size(), 3u);
    fx->Get<EffectHelper>()->Play();
    EXPECT_TRUE(emitter->IsEmitting());
    EXPECT_EQ(emitter->Particles().size(), 6u); // a fresh burst beside the living ones

    // A node without an emitter: Play must simply return.
    BuildInScene(R"({"name": "Bare", "components": [{"type": "EffectHelper"}]})")->Get<EffectHelper>()->Play();
}

// A separate fixture, because PoolTest switches to the fixture assets and this test needs the
// game's own.
class EffectAssetsTest : public TestWorld {};

// Every effect the game takes by name is in the real effect pool, finds its emitter and goes back
// by itself.
TEST_F(EffectAssetsTest, EveryNamedEffectIsPooledAndReturnsByItself) {
    Node* effects = gc::Resources::Instantiate("Pool/Pool_Effect");
    ASSERT_NE(effects, nullptr);
    for (const char* name : {"026_zombie_dead", "027_zombie_attack", "028_wagon_hit", "034_cannon_hit",
                             "034-2_cannon_hit", "035_hq_hit", "036_bomb_granata", "018_crash02", "Explosion_02",
                             "Explosion_Car", "BigBomber", "Bomb_Frost"}) {
        // Adds the effect's name to any failure inside the loop.
        SCOPED_TRACE(name);
        Node* fx = Pool_Effect::GetResources(name, 1);
        ASSERT_NE(fx, nullptr);
        auto* recycle = fx->Get<ParticleDestroySelf>();
        ASSERT_NE(recycle, nullptr);
        EXPECT_TRUE(recycle->particle);
        // Waits for the effect's own time in frames; the cast drops a fraction, and the two extra
        // frames carry it past the end.
        Frames(static_cast<int>(recycle->Time * 60) + 2);
        EXPECT_FALSE(fx->ActiveSelf());
        EXPECT_EQ(fx->Parent(), effects);
    }
}

} // namespace
