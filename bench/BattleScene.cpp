#include "BattleScene.h"

#include "app/ComponentTypes.h"
#include "battle/BaseEnemy.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Collider2D.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld2D.h"
#include "platform/RenderSystem.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <string>

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad) {
    gc::Log::SetEchoToStderr(false);
    auto& engine = gc::Engine::Inst();
    engine.Shutdown();
    gc::Tweens::Reset();
    gc::Physics2D::Reset();
    gc::Time::Reset();
    gc::RenderSystem::Install();
    gc::RenderSystem::UseBackend(nullptr);
    RegisterComponentTypes();
    static const std::string saves = [] {
        char pattern[] = "/tmp/gearcar-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    gc::Paths::SetUserDataDir(saves);
    if (!DataContral::Player && !DataContral::LoadData([] {})) return false;
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    if (withClock) gc::Node::Create("GameSupport")->Add<GameSupport>();
    if (beforeLoad) beforeLoad();
    engine.Scenes().LoadScene("MainScene");
    engine.Scenes().ApplyPendingLoad();
    return true;
}

void FillBoard(GearControl& board) {
    board.CleanReadySeat();
    const int kinds[] = {101, 102, 103, 201, 202, 205, 401, 402, 403, 204};
    int k = 0;
    for (const auto& seat : board.AllSeatList)
        if (seat->IsEmpty())
            if (BaseGear* g = board.CreatGear(kinds[k++ % 10])) g->EnterSeat(seat.Get(), true);
}

namespace {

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

} // namespace

GameControl* FightScene(int zombies) {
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
    while (static_cast<int>(house->EnemyList.size()) < zombies && house->CreatEnemy()) {
    }
    // Spread over the street in front of the car, then let them walk up and pile.
    for (std::size_t i = 0; i < house->EnemyList.size(); ++i)
        house->EnemyList[i]->node()->SetPosition(
            {game->car->node()->Position().x + 3 + 0.5f * static_cast<float>(i % 20),
             -0.26f + 1.8f * static_cast<float>(i / 20), 0});
    for (int i = 0; i < 600; ++i) engine.Frame(1 / 60.f);
    return static_cast<int>(house->EnemyList.size()) == zombies ? game : nullptr;
}

std::unique_ptr<b2World> BareCopyOfPhysics() {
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
