#include "TestWorld.h"

#include "platform/Node.h"
#include "platform/ObjectPool.h"

#include <vector>

using gc::Node;

namespace {

class ObjectPoolTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UseFixtureAssets();
        Node* n = Node::Create("Pool");
        pool = n->Add<gc::ObjectPool>();
        pool->folder = "ObjectPoolTest";
    }
    gc::ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, TakesTheFirstFreeInstanceInTheOrderMade) {
    std::vector<Node*> made;
    for (int i = 0; i < 4; ++i) made.push_back(pool->Spawn("Plain"));
    // Handed back out of order, taken again in the order they were made.
    for (int i : {3, 1, 2}) EXPECT_TRUE(pool->Despawn(made[static_cast<std::size_t>(i)]));
    EXPECT_EQ(pool->FreeCount("Plain"), 3u);
    EXPECT_EQ(pool->SpawnedCount("Plain"), 1u);
    EXPECT_EQ(pool->Spawn("Plain"), made[1]);
    EXPECT_TRUE(pool->Despawn(made[0]));
    EXPECT_EQ(pool->Spawn("Plain"), made[0]);
    EXPECT_EQ(pool->Spawn("Plain"), made[2]);
    EXPECT_EQ(pool->Spawn("Plain"), made[3]);
    Node* fifth = pool->Spawn("Plain");
    EXPECT_EQ(pool->FreeCount("Plain"), 0u);
    EXPECT_EQ(pool->SpawnedCount("Plain"), 5u);
    EXPECT_TRUE(fifth && fifth != made[0] && fifth != made[1] && fifth != made[2] && fifth != made[3]);
    // A taken instance is reset to the template's place when it comes back.
    made[2]->SetLocalPosition({5, 5, 0});
    pool->Despawn(made[2]);
    EXPECT_EQ(pool->Spawn("Plain"), made[2]);
    EXPECT_EQ(made[2]->LocalPosition(), (gc::Vec3{1, 2, 0}));
}

TEST_F(ObjectPoolTest, RenamedAndDestroyedInstancesAndStrangers) {
    Node* a = pool->Spawn("Plain");
    Node* b = pool->Spawn("Plain");
    Node* c = pool->Spawn("Plain");
    // Game code may rename what it took: it is still known and goes back.
    a->SetName("Renamed");
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_TRUE(pool->Despawn(a)); // a second hand-back is harmless
    // A parked instance destroyed by someone else is skipped and forgotten.
    pool->Despawn(b);
    pool->Despawn(c);
    b->Destroy();
    Frames(1);
    EXPECT_EQ(pool->Spawn("Plain"), a);
    EXPECT_EQ(pool->Spawn("Plain"), c);
    EXPECT_EQ(pool->FreeCount("Plain"), 0u);
    // A node the pool never made is refused with a warning; a missing template yields none.
    Node* stranger = Node::Create("Plain");
    EXPECT_FALSE(pool->IsSpawned(stranger));
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(Logged("was not taken from this pool"));
    EXPECT_EQ(pool->Spawn("Missing"), nullptr);
    EXPECT_TRUE(Logged("cannot make \"Missing\""));
    EXPECT_EQ(pool->SpawnedCount("Missing"), 0u);
}

} // namespace
