#include "TestWorld.h"

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/ContactListener2D.h"
#include "platform/LayerFilterBits.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/Resources.h"
#include "platform/RigidBody2D.h"

#include <nlohmann/json.hpp>

using gc::BodyType2D;
using gc::Node;
using gc::Physics2D;
using gc::Vec2;

namespace {

// Writes every contact callback of its node as "enter:Other", "exit:Other", "hit:Other".
class Recorder : public gc::Component, public gc::ContactListener2D {
public:
    void OnTriggerEnter2D(gc::Collider2D* other) override { log.push_back("enter:" + other->node()->Name()); }
    void OnTriggerExit2D(gc::Collider2D* other) override { log.push_back("exit:" + other->node()->Name()); }
    void OnCollisionEnter2D(const gc::Collision2D& c) override {
        log.push_back("hit:" + c.collider->node()->Name());
        normal = c.normal;
    }
    std::vector<std::string> log;
    Vec2 normal;
};

class PhysicsTest : public TestWorld {
protected:
    Node* Box(const char* name, Vec2 pos, Vec2 size, int layer = 0, bool trigger = false) {
        Node* n = Node::Create(name);
        n->SetPosition({pos.x, pos.y, 0});
        n->SetLayer(layer);
        auto* box = n->Add<gc::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        box->Refresh();
        return n;
    }
    gc::RigidBody2D* Body(Node* n, BodyType2D type = BodyType2D::Dynamic, float gravity = 1) {
        auto* rb = n->Add<gc::RigidBody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravity);
        return rb;
    }
};

TEST_F(PhysicsTest, DynamicBodyFallsOntoGroundAndDrivesItsNode) {
    Box("Ground", {0, 0}, {10, 1}, 13);
    Node* crate = Box("Crate", {0.3f, 5}, {1, 1});
    Body(crate);
    Frames(120);
    EXPECT_NEAR(crate->Position().y, 1.0f, 0.03f);
    EXPECT_NEAR(crate->Position().x, 0.3f, 0.01f);
    EXPECT_EQ(Physics2D::WorldCount(), 1u);

    // Game code moving a dynamic body's node puts the body there.
    crate->SetPosition({3, 4, 0});
    Frames(2); // at least one physics step
    EXPECT_NEAR(crate->Position().x, 3, 0.01f);
    EXPECT_LT(crate->Position().y, 4.0f);
    EXPECT_GT(crate->Position().y, 3.9f);
}

TEST_F(PhysicsTest, BodyWithoutCollidersStillFallsAndTakesForces) {
    Node* piece = Node::Create("Piece");
    Body(piece)->SetMass(2);
    Node* pushed = Node::Create("Pushed");
    Body(pushed, BodyType2D::Dynamic, 0)->AddForce({100, 0}, gc::ForceMode2D::Impulse);
    Frames(30); // half a second
    EXPECT_NEAR(piece->Position().y, -0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(pushed->Get<gc::RigidBody2D>()->Velocity().x, 100, 0.5f); // an impulse of 100 on a mass of 1
}

TEST_F(PhysicsTest, CollisionMatrixLetsIgnoredLayersPass) {
    Box("Ground", {0, 0}, {10, 1}, 13);
    Physics2D::IgnoreLayerCollision(8, 13);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(13, 8));
    EXPECT_FALSE(Physics2D::LayersCollide(8, 13));
    Node* ghost = Box("Ghost", {0, 3}, {1, 1}, 8);
    Node* crate = Box("Crate", {2, 3}, {1, 1}, 9);
    Body(ghost);
    Body(crate);
    Frames(90);
    EXPECT_LT(ghost->Position().y, -1.0f);
    EXPECT_NEAR(crate->Position().y, 1.0f, 0.03f);
    Physics2D::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(Logged("layers are 0 to 31"));
}

// The filter bits answer as the matrix for every pair of fixtures, whatever order their layers
// come in, until a layer finds no bit.
TEST_F(PhysicsTest, LayerFilterBitsAnswerAsTheMatrix) {
    unsigned seed = 7;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (next(3) == 0) Physics2D::IgnoreLayerCollision(a, b);
    for (int round = 0; round < 20; ++round) {
        gc::LayerFilterBits bits;
        std::vector<std::pair<int, gc::LayerFilterBits::Filter>> made;
        for (int i = 0; i < 40; ++i) {
            const int layer = next(36) - 2; // a few outside 0–31
            gc::LayerFilterBits::Filter f;
            if (!bits.FilterOf(layer, f)) break;
            made.emplace_back(layer, f);
        }
        for (const auto& [la, fa] : made)
            for (const auto& [lb, fb] : made)
                EXPECT_EQ((fa.mask & fb.category) && (fa.category & fb.mask), Physics2D::LayersCollide(la, lb))
                    << "layers " << la << " and " << lb;
    }
    gc::LayerFilterBits bits;
    gc::LayerFilterBits::Filter f;
    for (int layer = 0; layer < 16; ++layer) EXPECT_TRUE(bits.FilterOf(layer, f));
    EXPECT_TRUE(bits.FilterOf(3, f));
    EXPECT_TRUE(bits.FilterOf(-1, f));
    EXPECT_EQ(f.category, 0);
    EXPECT_FALSE(bits.FilterOf(16, f));
}

// A collider whose node changes layer after it was built, and more layers in use than Box2D's
// 16 filter bits, still collide as the matrix says.
TEST_F(PhysicsTest, MatrixHoldsAfterALayerChangeAndBeyondSixteenLayers) {
    Physics2D::IgnoreLayerCollision(8, 13);
    Box("Ground", {0, 0}, {10, 1}, 13);
    Node* crate = Box("Crate", {0, 3}, {1, 1}, 8);
    Body(crate);
    Frames(2); // built on layer 8, which passes through the ground
    crate->SetLayer(9);
    Frames(90);
    EXPECT_NEAR(crate->Position().y, 1.0f, 0.03f);

    for (int layer = 14; layer < 31; ++layer) Box("Far", {100.0f + 3 * static_cast<float>(layer), 0}, {1, 1}, layer);
    Node* ghost = Box("Ghost", {3, 3}, {1, 1}, 8);
    Node* block = Box("Block", {-3, 3}, {1, 1}, 9);
    Body(ghost);
    Body(block);
    Frames(90);
    EXPECT_LT(ghost->Position().y, -1.0f);
    EXPECT_NEAR(block->Position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, QueriesByLayerMask) {
    Box("Seat", {0, 0}, {1, 1}, 19);
    Box("Gear", {0, 0}, {0.5f, 0.5f}, 18);
    Node* rim = Box("Rim", {5, 0}, {4, 0.2f}, 7);
    rim->SetRotation(90); // standing upright
    Node* ball = Node::Create("Ball");
    ball->SetPosition({0, 5, 0});
    ball->SetLayer(6);
    ball->Add<gc::CircleCollider2D>()->radius = 1;
    Node* wedge = Node::Create("Wedge");
    wedge->SetPosition({-5, 0, 0});
    wedge->Add<gc::PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {0, 2}};

    const std::uint32_t seat = 1u << 19, gear = 1u << 18, rimMask = 1u << 7, ballMask = 1u << 6;
    struct Case { const char* what; gc::Collider2D* hit; const char* expect; } cases[] = {
        {"point seat", Physics2D::OverlapPoint({0.4f, 0.4f}, seat), "Seat"},
        {"point gear", Physics2D::OverlapPoint({0.1f, 0.1f}, gear), "Gear"},
        {"point gear outside", Physics2D::OverlapPoint({0.4f, 0.4f}, gear), nullptr},
        {"point no mask", Physics2D::OverlapPoint({0.1f, 0.1f}, 0), nullptr},
        {"circle ball", Physics2D::OverlapCircle({0, 3.5f}, 0.6f, ballMask), "Ball"},
        {"circle short", Physics2D::OverlapCircle({0, 3.5f}, 0.4f, ballMask), nullptr},
        {"box flat misses upright rim", Physics2D::OverlapBox({5, 1.5f}, {0.1f, 0.1f}, 0, rimMask), "Rim"},
        {"box beside rim", Physics2D::OverlapBox({6.2f, 0}, {2, 0.2f}, 0, rimMask), nullptr},
        {"box turned onto rim", Physics2D::OverlapBox({6.2f, 1.2f}, {4, 0.2f}, 45, rimMask), "Rim"},
        {"wedge inside", Physics2D::OverlapPoint({-4.5f, 0.5f}), "Wedge"},
        {"wedge outside hull", Physics2D::OverlapPoint({-3.2f, 1.2f}), nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.expect) {
            EXPECT_EQ(c.hit, nullptr);
        } else {
            ASSERT_NE(c.hit, nullptr);
            EXPECT_EQ(c.hit->node()->Name(), c.expect);
        }
    }
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}, seat | gear).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 10, Physics2D::AllLayers).size(), 5u);

    // A ray finds the nearest collider of the mask and looks past the others.
    auto hit = Physics2D::Raycast({0, 10}, {0, -1}, 20, seat | ballMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node()->Name(), "Ball");
    EXPECT_NEAR(hit.distance, 4, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3);
    hit = Physics2D::Raycast({0, 10}, {0, -1}, 20, seat);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node()->Name(), "Seat");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3);
    EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, -1}, 3, seat));
    EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, 0}, 20));

    // Queries see where game code moved a static collider this frame.
    rim->SetPosition({50, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({50, 1.5f}, rimMask)->node(), rim);
}

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothSides) {
    Node* zone = Node::Create("Zone");
    zone->Add<gc::CircleCollider2D>()->radius = 1;
    zone->Get<gc::CircleCollider2D>()->isTrigger = true;
    auto* zoneLog = zone->Add<Recorder>();
    Node* bullet = Box("Bullet", {-3, 0}, {0.2f, 0.2f});
    auto* rb = Body(bullet, BodyType2D::Dynamic, 0);
    rb->SetVelocity({10, 0});
    auto* bulletLog = bullet->Add<Recorder>();
    Frames(60);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter:Bullet", "exit:Bullet"}));
    EXPECT_EQ(bulletLog->log, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));

    // Leaving by being switched off (a pooled object handed back) also ends the contact.
    bullet->SetPosition({0, 0, 0});
    rb->SetVelocity({});
    Frames(2);
    ASSERT_EQ(zoneLog->log.size(), 3u);
    bullet->SetActive(false);
    ASSERT_EQ(zoneLog->log.size(), 4u);
    EXPECT_EQ(zoneLog->log.back(), "exit:Bullet");
    bullet->SetActive(true); // back from the pool: in the zone again next step
    Frames(2);
    EXPECT_EQ(zoneLog->log.back(), "enter:Bullet");
    bullet->Destroy();
    Frames(1);
    EXPECT_EQ(zoneLog->log.back(), "exit:Bullet");
}

TEST_F(PhysicsTest, CollisionEnterAndChildCollidersReportToTheBody) {
    Box("Ground", {0, 0}, {10, 1});
    Node* car = Node::Create("Car");
    car->SetPosition({0, 3, 0});
    Body(car);
    auto* carLog = car->Add<Recorder>();
    Node* wheel = Node::Create("Wheel", car);
    wheel->SetLocalPosition({0.5f, -0.5f, 0});
    wheel->Add<gc::CircleCollider2D>()->radius = 0.25f;
    Frames(90);
    ASSERT_FALSE(carLog->log.empty());
    EXPECT_EQ(carLog->log.front(), "hit:Ground");
    EXPECT_NEAR(carLog->normal.y, -1, 1e-3); // from the car towards the ground
    EXPECT_EQ(wheel->Get<gc::CircleCollider2D>()->AttachedRigidbody(), car->Get<gc::RigidBody2D>());
    EXPECT_NEAR(car->Position().y, 0.5f + 0.25f + 0.5f, 0.03f);
}

// A body added above built colliders takes over those of its subtree, grandchildren included,
// but not those under a nearer body of their own.
TEST_F(PhysicsTest, ANewBodyTakesOverTheCollidersBelowIt) {
    Node* cart = Box("Cart", {0, 5}, {1, 1});
    Node* wheel = Box("Wheel", {0, 0}, {0.2f, 0.2f});
    wheel->SetParent(cart);
    Node* hub = Box("Hub", {0, 0}, {0.1f, 0.1f});
    hub->SetParent(wheel);
    Node* trailer = Box("Trailer", {2, 0}, {1, 1});
    trailer->SetParent(cart);
    auto* own = Body(trailer, BodyType2D::Kinematic);
    Node* elsewhere = Box("Elsewhere", {9, 0}, {1, 1});
    Physics2D::OverlapPoint({0, 0}); // a query builds the waiting colliders
    EXPECT_TRUE(hub->Get<gc::BoxCollider2D>()->IsBuilt());
    EXPECT_EQ(hub->Get<gc::BoxCollider2D>()->AttachedRigidbody(), nullptr);
    auto* body = Body(cart, BodyType2D::Kinematic);
    Physics2D::OverlapPoint({0, 0});
    for (Node* n : {cart, wheel, hub}) EXPECT_EQ(n->Get<gc::BoxCollider2D>()->AttachedRigidbody(), body) << n->Name();
    EXPECT_EQ(trailer->Get<gc::BoxCollider2D>()->AttachedRigidbody(), own);
    EXPECT_EQ(elsewhere->Get<gc::BoxCollider2D>()->AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, KinematicBodiesFollowTheirNodeAndPushDynamicOnes) {
    Node* paddle = Box("Paddle", {0, 0}, {1, 1});
    auto* kin = Body(paddle, BodyType2D::Kinematic);
    Node* crate = Box("Crate", {1.5f, 0}, {1, 1});
    Body(crate, BodyType2D::Dynamic, 0);
    Frames(1);
    paddle->SetPosition({0, 2, 0});
    Frames(1);
    EXPECT_NEAR(kin->Position().y, 2, 1e-4);
    kin->MovePosition({0.2f, 0}); // sweeping back down
    Frames(1);
    EXPECT_NEAR(paddle->Position().x, 0.2f, 1e-3);
    kin->SetVelocity({2, 0});
    Frames(60);
    EXPECT_GT(crate->Position().x, 2.2f); // pushed along
    EXPECT_GT(paddle->Position().x, 1.5f);
}

TEST_F(PhysicsTest, FrozenAxesAndTemplateFields) {
    Node* walker = BuildInScene(R"({"name": "Walker", "pos": [0, 2], "components": [
        {"type": "RigidBody2D", "bodyType": "Dynamic", "freezePositionY": true, "drag": "lots", "velocity": [3, 0]},
        {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": false}]})");
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(Logged("RigidBody2D.drag: expected a number"));
    Frames(30);
    EXPECT_FLOAT_EQ(walker->Position().y, 2); // no fall
    EXPECT_NEAR(walker->Position().x, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, BadShapesAreReportedAndLeftOut) {
    Node* n = Node::Create("Flat");
    n->Add<gc::PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {2, 0}};
    n->Add<gc::CircleCollider2D>()->radius = 0;
    Frames(2);
    EXPECT_TRUE(Logged("its points enclose no area"));
    EXPECT_TRUE(Logged("its radius is too small"));
    EXPECT_FALSE(n->Get<gc::PolygonCollider2D>()->IsBuilt());
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
}

} // namespace

// Bodies and static colliders read only nodes that moved; a move of a parent, a turn of a
// parent and a new parent all count.
TEST_F(PhysicsTest, BodiesAndStaticCollidersFollowTheirParents) {
    Node* carrier = Node::Create("Carrier");
    Node* seat = Box("Seat", {0, 0}, {1, 1});
    seat->SetParent(carrier);
    Node* cart = Box("Cart", {3, 0}, {1, 1});
    cart->SetParent(carrier);
    auto* kin = Body(cart, BodyType2D::Kinematic);
    auto* seatCollider = seat->Get<gc::BoxCollider2D>();
    auto* cartCollider = cart->Get<gc::BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), seatCollider); // built where they stand
    carrier->SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), seatCollider);
    EXPECT_EQ(Physics2D::OverlapPoint({13, 0}), cartCollider);
    EXPECT_NEAR(kin->Position().x, 13, 1e-4);
    carrier->SetRotation(90);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 3}), cartCollider);
    EXPECT_NEAR(kin->Position().y, 3, 1e-4);
    Node* other = Node::Create("Other");
    other->SetPosition({0, 20, 0});
    seat->SetParent(other);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 20}), seatCollider);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

TEST_F(PhysicsTest, BoundsAreTheWorldBoxAroundTheShapeAndFollowMovesAfterAQuery) {
    Node* rim = Box("Rim", {5, 1}, {4, 0.2f});
    rim->SetRotation(90);
    auto* collider = rim->Get<gc::BoxCollider2D>();
    Vec2 center, size;
    EXPECT_FALSE(collider->Bounds(center, size)); // not built before the world has seen it
    Physics2D::OverlapPoint({5, 1});
    ASSERT_TRUE(collider->Bounds(center, size));
    EXPECT_NEAR(center.x, 5, 1e-4f);
    EXPECT_NEAR(center.y, 1, 1e-4f);
    // Box2D keeps a thin skin (0.01) round polygons.
    EXPECT_NEAR(size.x, 0.2f, 0.03f);
    EXPECT_NEAR(size.y, 4, 0.03f);
    // A node moved by game code is found where it went by the next query, even with no step
    // between, and two queries in a row without a move agree.
    rim->SetPosition({-3, 1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), nullptr);
    ASSERT_TRUE(collider->Bounds(center, size));
    EXPECT_NEAR(center.x, -3, 1e-4f);
}

TEST_F(PhysicsTest, StepObserverSeesTheBodiesAsTheStepWillMoveThem) {
    Node* crate = Box("Crate", {0, 5}, {1, 1});
    auto* body = Body(crate, BodyType2D::Dynamic, 0);
    Frames(1);
    struct Seen {
        std::size_t bodies;
        Vec2 crate, speed;
    };
    std::vector<Seen> seen;
    Physics2D::SetStepObserver([&](gc::PhysicsWorld2D& world) {
        seen.push_back({world.BodyCount(), body->Position(), body->Velocity()});
    });
    // What game code did since the last step is in place: a teleport, a new speed, a new body.
    crate->SetPosition({2, 5, 0});
    body->SetVelocity({0, 10});
    Body(Box("Shot", {-3, 0}, {0.2f, 0.2f}), BodyType2D::Dynamic, 0);
    for (int i = 0; i < 3 && seen.empty(); ++i) Frames(1); // a frame of 1/60 s may hold no step
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].bodies, 2u);
    EXPECT_EQ(seen[0].crate, (Vec2{2, 5}));
    EXPECT_EQ(seen[0].speed, (Vec2{0, 10}));
    EXPECT_GT(crate->Position().y, 5.1f); // and the step moved it afterwards
    Physics2D::SetStepObserver(nullptr);
    Frames(3);
    EXPECT_EQ(seen.size(), 1u);
}

namespace {
constexpr int kQuiet = 19, kQuietToo = 18;

// Layers 18 and 19 touch nothing, as the board's gears and seats.
void MakeQuiet(std::initializer_list<int> layers) {
    for (int layer : layers)
        for (int other = 0; other < 32; ++other) Physics2D::IgnoreLayerCollision(layer, other);
}
} // namespace

// Colliders that touch nothing ride a moving carrier out of the stepped world; a query that can
// see them finds them where their nodes are now, and their bounds say the same.
TEST_F(PhysicsTest, QuietCollidersAreFoundWhereTheirNodesAreNow) {
    MakeQuiet({kQuiet});
    Node* board = Node::Create("Board");
    Node* seat = Box("Seat", {0, 0}, {1, 0.5f}, kQuiet);
    seat->SetParent(board);
    Node* crate = Box("Crate", {0, 3}, {1, 1});
    Body(crate);
    Frames(2);
    auto* collider = seat->Get<gc::BoxCollider2D>();
    ASSERT_TRUE(collider->IsBuilt());
    EXPECT_TRUE(collider->IsQuiet());
    EXPECT_FALSE(crate->Get<gc::BoxCollider2D>()->IsQuiet());

    board->SetPosition({7.5f, -2.25f, 0});
    board->SetRotation(30);
    Vec2 center, size;
    ASSERT_TRUE(collider->Bounds(center, size));
    Frames(3);
    EXPECT_EQ(Physics2D::OverlapPoint({7.5f, -2.25f}, 1u), nullptr); // not on the layers asked
    EXPECT_EQ(Physics2D::OverlapPoint({7.5f, -2.25f}, 1u << kQuiet), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << kQuiet), nullptr);
    const auto hit = Physics2D::Raycast({7.5f, 5}, {0, -1}, 20, 1u << kQuiet);
    EXPECT_EQ(hit.collider, collider);
    // The bounds read before the query are the ones the placed body gives, bit for bit.
    Vec2 placedCenter, placedSize;
    ASSERT_TRUE(collider->Bounds(placedCenter, placedSize));
    EXPECT_EQ(center, placedCenter);
    EXPECT_EQ(size, placedSize);
}

// A collider goes to the world its layer's row of the matrix calls for: after a matrix change, a
// change of its node's layer, a rigid body added above it and taken away again.
TEST_F(PhysicsTest, LayerMatrixAndBodyChangesMoveAColliderBetweenWorlds) {
    Node* floor = Box("Floor", {0, 0}, {10, 1}, 5);
    auto* collider = floor->Get<gc::BoxCollider2D>();
    std::vector<Node*> crates;
    auto drop = [&](float x) {
        Node* crate = Box("Crate", {x, 3}, {1, 1});
        Body(crate);
        crates.push_back(crate);
        Frames(60);
        return crate->Position().y > 0.9f; // it landed on the floor
    };
    Frames(1);
    EXPECT_FALSE(collider->IsQuiet());

    MakeQuiet({5});
    Physics2D::OverlapPoint({0, 0}, 0);
    EXPECT_TRUE(collider->IsQuiet());
    EXPECT_FALSE(drop(-4));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 5), collider);

    Physics2D::IgnoreLayerCollision(5, 0, false);
    EXPECT_TRUE(drop(-2));
    EXPECT_FALSE(collider->IsQuiet());

    MakeQuiet({kQuiet, kQuietToo});
    floor->SetLayer(kQuiet);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << kQuiet), collider);
    EXPECT_TRUE(collider->IsQuiet());
    floor->SetLayer(kQuietToo); // from one quiet layer to another: queries follow the layer
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << kQuiet), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << kQuietToo), collider);
    EXPECT_FALSE(drop(0));
    floor->SetLayer(0);
    EXPECT_TRUE(drop(2));
    EXPECT_FALSE(collider->IsQuiet());

    floor->SetLayer(kQuiet);
    auto* body = Body(floor, BodyType2D::Static);
    Physics2D::OverlapPoint({0, 0}, 0);
    EXPECT_EQ(collider->AttachedRigidbody(), body); // it goes with its body, in the stepped world
    EXPECT_FALSE(collider->IsQuiet());
    body->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << kQuiet), collider);
    EXPECT_TRUE(collider->IsQuiet());
}

// Queries search each world's stepped colliders before its quiet ones, and answer the same each
// time nothing moved.
TEST_F(PhysicsTest, QueriesFindSteppedCollidersBeforeQuietOnes) {
    MakeQuiet({kQuiet});
    Node* seatA = Box("SeatA", {0, 0}, {2, 2}, kQuiet);
    Node* plate = Box("Plate", {0, 0}, {2, 2});
    Node* seatB = Box("SeatB", {0.5f, 0}, {2, 2}, kQuiet);
    const auto all = Physics2D::OverlapPointAll({0.2f, 0}, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->node(), plate);
    EXPECT_TRUE((all[1]->node() == seatA && all[2]->node() == seatB) ||
                (all[1]->node() == seatB && all[2]->node() == seatA));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0}, Physics2D::AllLayers), all);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), plate->Get<gc::BoxCollider2D>());
    // A ray meeting a quiet and a stepped face as near takes the stepped one.
    const auto hit = Physics2D::Raycast({0.2f, 5}, {0, -1});
    EXPECT_EQ(hit.node(), plate);
}
