// A fight of the first level headless: the board filled with gears, 60 zombies piled in front of
// the car and the game clock running. Measured: one frame of one physics step, and one minute of
// fight; each against the bare Box2D steps of the same bodies (copied, shapes, masses, velocities
// and collision layers alike, from the game's world at the start) in the same run.
#include "BattleScene.h"
#include "battle/BaseEnemy.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "progression/PlayerModel.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <memory>

namespace {

constexpr int kZombies = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerMinute = 3000;

// The first area is a building with more zombies than the cap that neither die nor hurt.
AreaData Area() {
    AreaConfigData row;
    row.BuildName = "House_1";
    row.HP = 1e9f;
    row.CreatTime = {3, 1, 0.5f};
    row.Num_0 = 200;
    row.Skin_0 = {1001, 1002, 1003};
    row.Attribute_0 = {0, 1e9f};
    return AreaData(row);
}

// The battle scene in the fight phase with a full board and kZombies zombies on the street;
// null when it cannot be built.
GameControl* Fight() {
    if (!OpenBattleScene(true, [] { DataContral::CurrentLevelModel().Area = {Area()}; })) return nullptr;
    auto& engine = gc::Engine::Inst();
    GameControl* game = nullptr;
    for (int i = 0; i < 300; ++i) {
        engine.Frame(1 / 60.f);
        game = GameControl::Inst.Get();
        if (game && game->State == BattleState::Assembly) break;
    }
    GearControl* board = GearControl::Inst.Get();
    if (!game || !board || game->State != BattleState::Assembly) return nullptr;
    FillBoard(*board);
    game->ExitAssemble();
    for (int i = 0; i < 200 && !game->IsPlay; ++i) engine.Frame(1 / 60.f);
    EnemyHouse* house = game->CurrentHouse.Get();
    if (!house) return nullptr;
    while (static_cast<int>(house->EnemyList.size()) < kZombies && house->CreatEnemy()) {
    }
    // Spread over the street in front of the car, then let them walk up and pile.
    for (std::size_t i = 0; i < house->EnemyList.size(); ++i)
        house->EnemyList[i]->node()->SetPosition(
            {game->car->node()->Position().x + 3 + 0.5f * static_cast<float>(i % 20),
             -0.26f + 1.8f * static_cast<float>(i / 20), 0});
    for (int i = 0; i < 600; ++i) engine.Frame(1 / 60.f);
    return house->EnemyList.size() == kZombies ? game : nullptr;
}

// The game's bodies copied into a world of their own: same body kinds, places, velocities,
// masses, shapes, sensors, friction and collision layers (as Box2D category bits: the layers
// this scene uses stay apart when folded to 16 bits).
std::unique_ptr<b2World> BareCopy() {
    gc::PhysicsWorld2D* game = gc::Physics2D::WorldOf(&gc::Engine::Inst().Scenes().ActiveScene(), false);
    if (!game) return nullptr;
    auto world = std::make_unique<b2World>(game->World().GetGravity());
    // The game's zombies never rest (their speed is set every step), so neither do these.
    world->SetAllowSleeping(false);
    const auto bit = [](int layer) { return static_cast<uint16>(1u << (layer % 16)); };
    const auto mask = [&bit](int layer) {
        uint16 m = 0;
        for (int other = 0; other < 32; ++other)
            if (gc::Physics2D::LayersCollide(layer, other)) m |= bit(other);
        return m;
    };
    for (b2Body* body = game->World().GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.fixedRotation = body->IsFixedRotation();
        def.gravityScale = body->GetGravityScale();
        def.linearDamping = body->GetLinearDamping();
        def.awake = body->IsAwake();
        b2Body* copy = world->CreateBody(&def);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fix;
            fix.shape = f->GetShape();
            fix.density = f->GetDensity();
            fix.friction = f->GetFriction();
            fix.restitution = f->GetRestitution();
            fix.isSensor = f->IsSensor();
            const auto* collider = reinterpret_cast<const gc::Collider2D*>(f->GetUserData().pointer);
            const int layer = collider ? collider->node()->Layer() : 0;
            fix.filter.categoryBits = bit(layer);
            fix.filter.maskBits = mask(layer);
            copy->CreateFixture(&fix);
        }
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return world;
}

void BM_FightFrameWith60Zombies(benchmark::State& state) {
    GameControl* game = Fight();
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    // One physics step a frame: a frame of 0.02 s.
    for (auto _ : state) engine.Frame(kStep);
    state.counters["zombies"] = static_cast<double>(game->CurrentHouse->EnemyList.size());
    engine.Shutdown();
}
BENCHMARK(BM_FightFrameWith60Zombies)->Unit(benchmark::kMicrosecond);

void BM_FightFrameBareBox2DStep(benchmark::State& state) {
    if (!Fight()) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    std::unique_ptr<b2World> world = BareCopy();
    for (auto _ : state) world->Step(kStep, 8, 3);
    state.counters["bodies"] = world->GetBodyCount();
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_FightFrameBareBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_MinuteOfFight(benchmark::State& state) {
    GameControl* game = Fight();
    if (!game) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    auto& engine = gc::Engine::Inst();
    for (auto _ : state)
        for (int frame = 0; frame < 3600; ++frame) engine.Frame(1 / 60.f);
    state.counters["realTimeMultiple"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine.Shutdown();
}
BENCHMARK(BM_MinuteOfFight)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MinuteOfBareBox2DSteps(benchmark::State& state) {
    if (!Fight()) {
        state.SkipWithError("the fight could not be built");
        return;
    }
    std::unique_ptr<b2World> world = BareCopy();
    for (auto _ : state)
        for (int step = 0; step < kStepsPerMinute; ++step) world->Step(kStep, 8, 3);
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_MinuteOfBareBox2DSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
