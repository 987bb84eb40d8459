/*
 * Publishes the state of the running battle as named automation keys whose values are JSON.
 * RegisterBattleKeys only stores callbacks; each one looks up the game, car or camera singleton
 * when it is called, so registration does not need a battle to exist. Without the object it
 * describes, a key answers null, except the enemy list, which is then empty. Damage and kill
 * figures come from the totals WeaponHit keeps, while projectiles are counted by walking the
 * active scene on each read.
 */
#include "app/BattleKeys.h"

#include "battle/BaseBomb.h"
#include "battle/BaseEnemy.h"
#include "battle/BaseUAV.h"
#include "battle/Bomber.h"
#include "battle/Bullet_Bomber.h"
#include "battle/Bullet_Enemy.h"
#include "battle/Bullet_FireBall.h"
#include "battle/Bullet_SmallBlast.h"
#include "battle/Fire_Ground.h"
#include "battle/LaserControl.h"
#include "battle/RollingOBJ.h"
#include "battle/WeaponHit.h"
#include "board/FuncGear_Fire.h"
#include "core/SceneExtension.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "battle/CameraControl.h"
#include "battle/Car.h"
#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "battle/GroundEnemy.h"
#include "platform/AutomationKeys.h"
#include "platform/Node.h"
#include "platform/RigidBody2D.h"

#include <cmath>
#include <string>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Null for None and for a value outside the enum, which battle.state passes on as JSON null. A new
// state needs a case here or it will read as null.
const char* StateName(BattleState state) {
    switch (state) {
    case BattleState::None: return nullptr;
    case BattleState::Starting: return "Starting";
    case BattleState::Assembly: return "Assembly";
    case BattleState::Fighting: return "Fighting";
    case BattleState::Revival: return "Revival";
    case BattleState::Ending: return "Ending";
    }
    return nullptr;
}

// Null while no GameControl exists, so each caller tests it before use.
GameControl* Game() { return GameControl::Inst.Get(); }

Car* TheCar() { return Game() ? Game()->car.Get() : nullptr; }

// "frozen" is derived from the speed: anything below 1 reports true, so a speed of 0.5 counts as
// frozen.
json EnemyInfo(const BaseEnemy& e) {
    const gc::Vec3 p = e.node()->Position();
    return {{"kind", EnemyTypeName(e.Type)}, {"x", p.x},  {"y", p.y},
            {"hp", e.HP},               {"fullHp", e.FullHP()}, {"frozen", e.Speed < 1}};
}

// The live weapon objects of the battle scene by kind.
json Projectiles() {
    // Every kind starts at 0, so a reader finds all the keys even when nothing is in flight.
    json counts = {{"bullets", 0}, {"enemyBullets", 0}, {"fireBalls", 0}, {"bomberBombs", 0}, {"bombs", 0},
                   {"drones", 0},  {"rollers", 0},      {"bombers", 0},   {"groundFires", 0}, {"beams", 0},
                   {"flames", 0},  {"shells", 0}};
    const auto count = [&counts](gc::Node* n) {
        // A node also counts as inactive when one of its parents is, so objects under a disabled
        // parent are left out.
        if (!n->ActiveInHierarchy()) return;
        const char* kind = nullptr;
        // The first match wins, so a node with several of these components is counted once, under
        // the earliest kind in the chain; keep that in mind when reordering. A flame counts only
        // while its Big object is switched on.
        if (n->Get<Bullet_FireBall>()) kind = "fireBalls";
        else if (n->Get<Bullet_Player>()) kind = "bullets";
        else if (n->Get<Bullet_SmallBlast>()) kind = "shells";
        else if (n->Get<Bullet_Enemy>()) kind = "enemyBullets";
        else if (n->Get<Bullet_Bomber>()) kind = "bomberBombs";
        else if (n->Get<BaseBomb>()) kind = "bombs";
        else if (n->Get<BaseUAV>()) kind = "drones";
        else if (n->Get<RollingOBJ>()) kind = "rollers";
        else if (n->Get<Bomber>()) kind = "bombers";
        else if (n->Get<Fire_Ground>()) kind = "groundFires";
        else if (n->Get<LaserControl>()) kind = "beams";
        else if (auto* flame = n->Get<FuncGear_Fire>(); flame && flame->Big && flame->Big->ActiveSelf()) kind = "flames";
        if (kind) counts[kind] = counts[kind].get<int>() + 1;
    };
    gc::Scene& scene = gc::Engine::Inst().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) SceneExtension::Visit(scene.Root(i), count);
    return counts;
}

} // namespace

void RegisterBattleKeys() {
    using gc::AutomationKeys;
    AutomationKeys::Add("battle.state", []() -> json {
        // No game and a state without a name both end as null.
        const char* name = Game() ? StateName(Game()->State) : nullptr;
        return name ? json(name) : json();
    });
    AutomationKeys::Add("battle.houseIndex", []() -> json { return Game() ? json(Game()->HouseIndex) : json(); });
    AutomationKeys::Add("battle.house", []() -> json {
        EnemyHouse* house = Game() ? Game()->CurrentHouse.Get() : nullptr;
        if (!house) return nullptr;
        return {{"x", house->node()->Position().x}, {"hp", house->HP},       {"fullHp", house->FullHP()},
                {"hasBuild", house->HasBuild()},     {"inRange", house->IsInAttRange}, {"allNum", house->AllNum}};
    });
    AutomationKeys::Add("battle.enemies", []() -> json {
        json list = json::array();
        // A missing game or list gives an empty array and not null, so a reader can loop over the
        // result without a check. Empty references and dead enemies are skipped.
        if (const auto* enemies = Game() ? Game()->EnemyList() : nullptr)
            for (const auto& e : *enemies)
                if (e && !e->IsDeath) list.push_back(EnemyInfo(*e));
        return list;
    });
    AutomationKeys::Add("battle.projectiles", []() -> json { return Game() ? Projectiles() : json(); });
    AutomationKeys::Add("battle.damageDealt", []() -> json { return Game() ? json(WeaponHit::DamageDealt()) : json(); });
    AutomationKeys::Add("battle.damageByFunction", []() -> json {
        if (!Game()) return nullptr;
        json byFunction = json::object();
        // Ids become text because JSON object keys are strings, the same form in which
        // BalanceReport looks them up.
        for (const int id : WeaponHit::kFunctions) byFunction[std::to_string(id)] = WeaponHit::DamageBy(id);
        return byFunction;
    });
    AutomationKeys::Add("battle.kills", []() -> json { return Game() ? json(WeaponHit::Kills()) : json(); });
    // Null until the battle has a result, and also when there is no game.
    AutomationKeys::Add("battle.result", []() -> json {
        return Game() && Game()->Result ? json(*Game()->Result) : json();
    });
    AutomationKeys::Add("car", []() -> json {
        Car* car = TheCar();
        if (!car) return nullptr;
        // The body may be absent; vx then reads 0 while the other fields are still reported.
        const auto* body = car->rigidbody.Get();
        return {{"x", car->node()->Position().x}, {"vx", body ? body->Velocity().x : 0.f},
                {"hp", car->HP},                   {"fullHp", car->FullHP()},
                {"isMove", car->IsMove},           {"dead", car->IsDeath}};
    });
    // The only key here with a setter. It turns the requested value into a change: with the car at
    // 300, a request for 120 calls AdjustHP with -180.
    AutomationKeys::Add(
        "car.hp", []() -> json { return TheCar() ? json(TheCar()->HP) : json(); },
        [](const json& v) -> std::string {
            Car* car = TheCar();
            if (!car) return "there is no car (the battle scene is not running)";
            // The type test must come first, because get<double> throws on a value that is not a
            // number. The finite test is needed for NaN, which would pass both range comparisons.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1e15)
                return "car.hp takes a number from 0 to 1e15";
            // Through the hit-point path: kept within [0, full HP], and 0 kills the car.
            car->AdjustHP(v.get<float>() - car->HP);
            // An empty string means the value was accepted; any other text is the reason for
            // refusing it.
            return "";
        });
    // Looks up the camera directly and not through the game, so it can answer whenever a
    // CameraControl exists.
    AutomationKeys::Add("camera.mode", []() -> json {
        CameraControl* cam = CameraControl::Inst.Get();
        return cam ? json(FreeCameraTypeName(cam->m_CameraType)) : json();
    });
}
