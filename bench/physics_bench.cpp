// A battle-sized physics scene (60 zombies walking on the ground, 60 trigger bullets flying
// through them) stepped through the game's physics layer and, in the same run, built and
// stepped on bare Box2D with the same bodies, filtering and per-step game work. The ratio of
// the two is the cost of the layer.
#include "platform/CircleCollider2D.h"
#include "platform/BoxCollider2D.h"
#include "platform/ContactListener2D.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/RigidBody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <vector>

namespace {

constexpr int kWalkers = 60, kBullets = 60;
// The three numbers differ modulo 16, so in the bare run each layer gets a filter bit of its own.
constexpr int kWalkerLayer = 7, kBulletLayer = 6, kGroundLayer = 13;
constexpr float kStep = 0.02f;

// Places walkers 0.5 apart from -15 to 14.5; at 0.4 wide they start with gaps of 0.1.
float WalkerX(int i) { return -15.0f + 0.5f * static_cast<float>(i); }
// Heights run from 0.6 to 1.78, so the lowest bullets clear the ground and the top few pass just
// over the 1.6 tall walkers.
float BulletY(int i) { return 0.6f + 0.02f * static_cast<float>(i % 60); }
float BulletX(int i) { return -20.0f + 0.6f * static_cast<float>(i); }

class HitCounter : public gc::Component, public gc::ContactListener2D {
public:
    void OnTriggerEnter2D(gc::Collider2D*) override { ++*total; }
    // Must be set before the first contact, since the callback dereferences it unchecked. All the
    // bullets share one tally, a local of the benchmark.
    long long* total = nullptr;
};

void BM_PhysicsWrapper(benchmark::State& state) {
    // Clears nodes and physics state left by an earlier benchmark, so that the step measures this
    // scene alone.
    gc::Engine::Inst().Shutdown();
    gc::Physics2D::Reset();
    gc::Physics2D::IgnoreLayerCollision(kBulletLayer, kGroundLayer);
    gc::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    gc::Node* ground = gc::Node::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->SetPosition({0, -0.5f, 0});
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, where walkers 1.6 high centred
    // at 0.8 have their feet.
    ground->Add<gc::BoxCollider2D>()->size = {80, 1};
    std::vector<gc::RigidBody2D*> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        gc::Node* n = gc::Node::Create("Zombie");
        n->SetLayer(kWalkerLayer);
        n->SetPosition({WalkerX(i), 0.8f, 0});
        n->Add<gc::BoxCollider2D>()->size = {0.4f, 1.6f};
        auto* rb = n->Add<gc::RigidBody2D>();
        rb->SetConstraints(false, false, true);
        walkers.push_back(rb);
    }
    std::vector<gc::Node*> bullets;
    long long hits = 0;
    for (int i = 0; i < kBullets; ++i) {
        gc::Node* n = gc::Node::Create("Bullet");
        n->SetLayer(kBulletLayer);
        n->SetPosition({BulletX(i), BulletY(i), 0});
        auto* c = n->Add<gc::CircleCollider2D>();
        c->radius = 0.1f;
        c->isTrigger = true;
        auto* rb = n->Add<gc::RigidBody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({12, 0});
        n->Add<HitCounter>()->total = &hits;
        bullets.push_back(n);
    }
    for (int i = 0; i < 50; ++i) gc::Physics2D::Step(); // settle on the ground
    for (auto _ : state) {
        // Replaces the horizontal speed but keeps the vertical one, so gravity and the ground
        // still decide the height.
        for (auto* w : walkers) w->SetVelocity({-1.0f, w->Velocity().y});
        // Bullets past x = 20 restart at -20 on their own height, which keeps the number in flight
        // constant.
        for (auto* b : bullets)
            if (b->Position().x > 20) b->SetPosition({-20, b->Position().y, 0});
        gc::Physics2D::Step();
    }
    // A total that includes the settling steps, not a rate per step, so it grows with the
    // iteration count.
    state.counters["hitsPerBullet"] = static_cast<double>(hits) / kBullets;
    // Tears the scene down while the tally the bullets point to is still in scope.
    gc::Engine::Inst().Shutdown();
    gc::Physics2D::Reset();
}

class BareCounter : public b2ContactListener {
public:
    // Bullets are the sole sensors and their mask shuts out the ground and each other, so what is
    // counted is a bullet meeting a walker; walkers touching the ground or one another are
    // skipped.
    void BeginContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++hits;
    }
    long long hits = 0;
};

void BM_PhysicsBareBox2D(benchmark::State& state) {
    b2World world({0, -9.81f});
    BareCounter counter;
    world.SetContactListener(&counter);
    // Box2D filter categories are 16 bits wide, hence the modulo: layer 6 gives 64, layer 13 gives
    // 8192.
    const auto bit = [](int layer) { return static_cast<uint16>(1u << (layer % 16)); };
    b2BodyDef gdef;
    gdef.position.Set(0, -0.5f);
    b2Body* ground = world.CreateBody(&gdef);
    b2PolygonShape gshape;
    // SetAsBox takes half extents, so this is the same 80 by 1 box as in the wrapper run.
    gshape.SetAsBox(40, 0.5f);
    b2FixtureDef gfix;
    gfix.shape = &gshape;
    gfix.filter.categoryBits = bit(kGroundLayer);
    gfix.filter.maskBits = static_cast<uint16>(~bit(kBulletLayer));
    ground->CreateFixture(&gfix);
    std::vector<b2Body*> walkers, bullets;
    for (int i = 0; i < kWalkers; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(WalkerX(i), 0.8f);
        def.fixedRotation = true;
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.2f, 0.8f);
        b2FixtureDef fix;
        fix.shape = &shape;
        fix.density = 1;
        fix.friction = 0.4f;
        fix.filter.categoryBits = bit(kWalkerLayer);
        // The mask stays at Box2D's default of all bits, so walkers meet the ground, the bullets
        // and each other.
        b->CreateFixture(&fix);
        walkers.push_back(b);
    }
    for (int i = 0; i < kBullets; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(BulletX(i), BulletY(i));
        def.gravityScale = 0;
        def.linearVelocity.Set(12, 0);
        b2Body* b = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = 0.1f;
        b2FixtureDef fix;
        fix.shape = &shape;
        // A sensor reports contacts without a collision response, so bullets fly through the
        // walkers at full speed.
        fix.isSensor = true;
        fix.density = 1;
        fix.filter.categoryBits = bit(kBulletLayer);
        // Clears bits 64 and 8192, leaving 0xDFBF, the counterpart of the two IgnoreLayerCollision
        // calls.
        fix.filter.maskBits = static_cast<uint16>(~(bit(kBulletLayer) | bit(kGroundLayer)));
        b->CreateFixture(&fix);
        bullets.push_back(b);
    }
    // Fifty steps of 0.02 make one second, in which a bullet already travels 12 units.
    for (int i = 0; i < 50; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) {
        for (auto* w : walkers) w->SetLinearVelocity({-1.0f, w->GetLinearVelocity().y});
        for (auto* b : bullets)
            if (b->GetPosition().x > 20) b->SetTransform({-20, b->GetPosition().y}, 0);
        world.Step(kStep, 8, 3);
    }
    state.counters["hitsPerBullet"] = static_cast<double>(counter.hits) / kBullets;
}

BENCHMARK(BM_PhysicsWrapper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBareBox2D)->Unit(benchmark::kMicrosecond);

} // namespace
