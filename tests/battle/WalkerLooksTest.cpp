#include "BattleWorld.h"

#include "battle/GroundEnemy.h"
#include "battle/WalkerLooks.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Physics2D.h"
#include "platform/RigidBody2D.h"

#include <cmath>
#include <optional>

class WalkerLooksTest : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        UseAreas({Area(50000, 60, 1e6f)});
        StartLevel();
        StartFight();
    }

    // A walker's box as its own look sees it.
    struct Look {
        gc::Vec2 center, size;
    };
    static Look LookOf(const gc::BoxCollider2D& box) {
        const gc::Vec3 p = box.node()->Position();
        const gc::Vec2 scale = box.node()->LossyScale();
        return {{p.x, p.y}, {box.size.x * std::abs(scale.x), box.size.y * std::abs(scale.y)}};
    }
    static std::optional<int> Read(const GroundEnemy& w, const Look& l, int limit = GroundEnemy::kMaxCounted) {
        return WalkerLooks::FromReading(w.node(), l.center, l.size, w.Layer, w.rigidbody.Get(), limit);
    }
    static int Asked(const GroundEnemy& w, const Look& l, int limit = GroundEnemy::kMaxCounted) {
        return WalkerLooks::Ask(l.center, l.size, w.Layer, w.rigidbody.Get(), limit);
    }
    static int Counted(const GroundEnemy& w, const Look& l) {
        return WalkerLooks::Count(w.node(), l.center, l.size, w.Layer, w.rigidbody.Get(), GroundEnemy::kMaxCounted);
    }
    GroundEnemy* NewWalker(gc::Vec3 at) {
        auto* w = dynamic_cast<GroundEnemy*>(House().CreatEnemy());
        if (w) w->node()->SetPosition(at);
        return w;
    }
};

// Sixty walkers piling up in front of the car, every look of every walker at every frame: the
// reading answers nearly all of them, always as the physics' own query does.
TEST_F(WalkerLooksTest, OnACrowdedStreetTheReadingCountsWhatTheQueryCounts) {
    const gc::Vec3 car = TheCar().node()->Position();
    while (House().EnemyList.size() < 60 && House().CreatEnemy()) {
    }
    ASSERT_EQ(House().EnemyList.size(), 60u);
    for (std::size_t i = 0; i < House().EnemyList.size(); ++i)
        House().EnemyList[i]->node()->SetPosition(
            {car.x + 3 + 0.5f * static_cast<float>(i % 20), -0.26f + 1.8f * static_cast<float>(i / 20), 0});
    int looks = 0, answered = 0, crowded = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        for (const auto& ref : House().EnemyList) {
            auto* w = dynamic_cast<GroundEnemy*>(ref.Get());
            if (!w) continue;
            for (const gc::BoxCollider2D* box : {w->ForwardCollider.Get(), w->UpCollider.Get(), w->DownCollider.Get()}) {
                const Look l = LookOf(*box);
                // The walkers' own limit, and a low one that the crowd often reaches.
                for (const int limit : {GroundEnemy::kMaxCounted, 2}) {
                    const int asked = Asked(*w, l, limit);
                    const std::optional<int> read = Read(*w, l, limit);
                    ++looks;
                    crowded += asked == 2 ? 1 : 0;
                    if (!read) continue;
                    ++answered;
                    ASSERT_EQ(*read, asked) << "frame " << frame << " at " << l.center.x << ", " << l.center.y;
                }
            }
        }
    }
    EXPECT_GT(crowded, looks / 10) << "the street is crowded";
    EXPECT_GT(answered, looks * 95 / 100) << "the reading answers nearly every look";
}

// A zombie just in or out of reach of a look: clear cases are read; those too close to call, and
// one reaching in by its skin alone (the physics' tree may not hold it where the look's box is),
// are left to the physics, and a look counts the same either way.
TEST_F(WalkerLooksTest, AZombieAtTheEdgeOfALookIsLeftToThePhysics) {
    GroundEnemy* w = NewWalker({40, -0.26f, 0});
    GroundEnemy* other = NewWalker({44, -0.26f, 0});
    ASSERT_TRUE(w && other);
    other->node()->SetLayer(w->Layer);
    const Look l = LookOf(*w->ForwardCollider);
    auto* body = other->node()->Get<gc::BoxCollider2D>();
    gc::Vec2 center, size;
    Asked(*w, l); // the physics syncs the zombie where it was put
    ASSERT_TRUE(body->Bounds(center, size));
    // The zombie's core starts half its bounds and a skin from their centre.
    const float coreFromRoot = center.x - size.x / 2 + 0.01f - other->node()->Position().x;
    const float edge = l.center.x + l.size.x / 2;
    const struct {
        float distance;
        std::optional<int> read;
    } cases[] = {{0.005f, 1}, {0.013f, std::nullopt}, {0.0199f, std::nullopt}, {0.0201f, std::nullopt}, {0.035f, 0}, {-0.2f, 1}};
    for (const auto& c : cases) {
        other->node()->SetPosition({edge + c.distance - coreFromRoot, -0.26f, 0});
        const std::optional<int> read = Read(*w, l);
        EXPECT_EQ(read, c.read) << "core " << c.distance << " from the look";
        EXPECT_EQ(Counted(*w, l), Asked(*w, l)) << "core " << c.distance << " from the look";
    }
}

// Only an upright box is read for its shape: a ball or a turned box near a look leaves it to the
// physics, and far from it changes nothing.
TEST_F(WalkerLooksTest, ShapesOtherThanUprightBoxesAreLeftToThePhysicsNearALook) {
    GroundEnemy* w = NewWalker({40, -0.26f, 0});
    ASSERT_TRUE(w);
    const Look l = LookOf(*w->ForwardCollider);
    gc::Node* ball = gc::Node::Create("Ball");
    ball->SetLayer(w->Layer);
    ball->Add<gc::CircleCollider2D>()->radius = 0.2f;
    gc::Node* turned = gc::Node::Create("Turned");
    turned->SetLayer(w->Layer);
    turned->Add<gc::BoxCollider2D>()->size = {0.3f, 0.3f};
    turned->SetRotation(30);
    for (gc::Node* n : {ball, turned}) {
        const bool ballOn = n == ball;
        ball->SetPosition({l.center.x + (ballOn ? 0 : 30), l.center.y, 0});
        turned->SetPosition({l.center.x + (ballOn ? 30 : 0), l.center.y, 0});
        EXPECT_EQ(Read(*w, l), std::nullopt) << n->Name();
        EXPECT_EQ(Counted(*w, l), 1) << n->Name();
        EXPECT_EQ(Asked(*w, l), 1) << n->Name();
    }
    ball->SetPosition({l.center.x + 30, l.center.y, 0});
    turned->SetPosition({l.center.x + 30, l.center.y + 5, 0});
    EXPECT_EQ(Read(*w, l), 0);
}

// One collider leaving and another coming between two looks, with nothing moved: the second look
// sees the change, though the world holds as many colliders as before.
TEST_F(WalkerLooksTest, AColliderSwappedWithNothingMovedIsSeen) {
    GroundEnemy* w = NewWalker({40, -0.26f, 0});
    ASSERT_TRUE(w);
    const Look l = LookOf(*w->ForwardCollider);
    const auto box = [&](const char* name, float dx) {
        gc::Node* n = gc::Node::Create(name);
        n->SetLayer(w->Layer);
        n->Add<gc::BoxCollider2D>()->size = {0.3f, 0.3f};
        n->SetPosition({l.center.x + dx, l.center.y, 0});
        return n;
    };
    gc::Node* in = box("In", 0);
    gc::Node* out = box("Out", 30);
    out->SetActive(false);
    EXPECT_EQ(Counted(*w, l), 1);
    in->SetActive(false);
    out->SetActive(true);
    EXPECT_EQ(Counted(*w, l), 0);
    EXPECT_EQ(Asked(*w, l), 0);
}
