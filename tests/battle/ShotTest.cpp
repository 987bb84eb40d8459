#include "WeaponWorld.h"

#include "battle/BaseUAV.h"
#include "battle/Bullet_Gatling_Skill.h"
#include "battle/Bullet_Missile.h"
#include "battle/Bullet_Player.h"
#include "battle/RollingOBJ.h"
#include "battle/WeaponHit.h"
#include "core/ToolManager.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Collider2D.h"
#include "platform/ObjectPool.h"
#include "platform/Resources.h"
#include "platform/RigidBody2D.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

class ShotTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        OpenFight();
    }
    BaseUAV* Drone(const GearFuncData& row) {
        gc::Node* n = gc::Resources::Instantiate("Other/BaseUAV");
        n->SetPosition(TheCar().Pos() + gc::Vec3{-1, 3, 0});
        auto* drone = n->Get<BaseUAV>();
        drone->Init(&row, 7);
        return drone;
    }
    // A pooled bullet at p flying right at speed.
    static Bullet_Player* Shot(gc::Vec3 p, float speed, bool pierce) {
        gc::Node* n = Pool_OBJ::GetResources("Bullet_Gatling", 1.0f);
        auto* bullet = n->Get<Bullet_Player>();
        n->SetPosition(p);
        bullet->Reset();
        bullet->IsPenetrate = pierce;
        bullet->rigidbody->SetVelocity({speed, 0});
        bullet->SetDamage(5);
        return bullet;
    }
};

} // namespace

TEST_F(ShotTest, ADroneAttacksWhileItLivesThenCrashesAndStopsCounting) {
    const GearFuncData row = Row(401, 0.3f, 0, 5);
    BaseUAV* drone = Drone(row);
    gc::Ref<gc::Node> node = drone->node();
    ASSERT_TRUE(RunUntil([drone] { return drone->IsAttackRange; }, 300));
    EXPECT_EQ(Game().AttackUAVNum, 1);
    const gc::Vec3 offset = node->Position() - TheCar().node()->Position();
    EXPECT_GE(offset.y, 7);
    EXPECT_LE(offset.y, 9.5f);
    // Its bullets reach the zombies.
    ZombieAt(TheCar().Pos().x + 5);
    const float dealt = WeaponHit::DamageDealt();
    ASSERT_TRUE(RunUntil([dealt] { return WeaponHit::DamageDealt() > dealt; }, 180));
    ASSERT_TRUE(RunUntil([node] { return !node; }, 600));
    EXPECT_EQ(Game().AttackUAVNum, 0);
}

TEST_F(ShotTest, AfterTheLevelEndsDronesStopChoosingPointsAndCountingOnce) {
    const GearFuncData row = Row(401, 0.3f, 0, 30);
    BaseUAV* first = Drone(row);
    BaseUAV* second = Drone(row);
    ASSERT_TRUE(RunUntil([&] { return first->IsAttackRange && second->IsAttackRange; }, 300));
    EXPECT_EQ(Game().AttackUAVNum, 2);
    Game().EndGame(true);
    ASSERT_TRUE(RunUntil([&] { return !first->IsAttackRange && !second->IsAttackRange; }, 600));
    EXPECT_EQ(Game().AttackUAVNum, 0);
    EXPECT_FALSE(first->Counted());
    const gc::Vec3 p = first->node()->Position();
    Frames(120);
    EXPECT_FLOAT_EQ(first->node()->Position().x, p.x); // no new points
}

TEST_F(ShotTest, APooledDroneGoesBackWhenItCrashesAndItsNextFlightStartsClean) {
    const GearFuncData row = Row(401, 0.3f, 0, 3);
    gc::Node* n = Pool_OBJ::GetResources("BaseUAV", nullptr);
    ASSERT_NE(n, nullptr);
    auto* drone = n->Get<BaseUAV>();
    n->SetPosition(TheCar().Pos() + gc::Vec3{-1, 3, 0});
    drone->Init(&row, 7);
    ZombieAt(TheCar().Pos().x + 5);
    ASSERT_TRUE(RunUntil([drone] { return drone->IsAttackRange; }, 300));
    ASSERT_NE(drone->AttackPointTra->LocalRotation(), 0); // the gun turned to aim
    ASSERT_TRUE(RunUntil([n] { return !n->ActiveSelf(); }, 900));
    EXPECT_FALSE(Pool_OBJ::pool->IsSpawned(n));
    EXPECT_EQ(Game().AttackUAVNum, 0);

    ASSERT_EQ(Pool_OBJ::GetResources("BaseUAV", nullptr), n);
    n->SetPosition(TheCar().Pos() + gc::Vec3{-1, 3, 0});
    drone->Init(&row, 7);
    EXPECT_FALSE(drone->IsAttackRange);
    EXPECT_FALSE(drone->IsDying);
    EXPECT_FLOAT_EQ(drone->SpeedScale, 1);
    EXPECT_FLOAT_EQ(drone->AttackPointTra->LocalRotation(), 0);
    ASSERT_TRUE(RunUntil([drone] { return drone->IsAttackRange; }, 300));
    EXPECT_EQ(Game().AttackUAVNum, 1);
}

TEST_F(ShotTest, EveryDronesGunFollowsTheNearestZombieWhenItMoves) {
    // The drones share the nearest zombie's place while it stays put; moved, each gun turns after it.
    const GearFuncData row = Row(401, 100, 0, 60); // a shot every 100 s: no zombie dies of it
    BaseUAV* first = Drone(row);
    BaseUAV* second = Drone(row);
    Still(TheCar().Pos().x + 6);
    ASSERT_TRUE(RunUntil([&] { return first->IsAttackRange && second->IsAttackRange; }, 300));
    const auto aimError = [this](const BaseUAV* drone) {
        const gc::Node* gun = drone->AttackPointTra.Get();
        const gc::Vec3 target{Game().NearbyEnemy()->node()->Position().x, 0.3f, 0};
        const float want = ToolManager::GetAngle2D(gun->Position(), target) + 90;
        return std::abs(std::remainder(want - gun->Rotation(), 360.f));
    };
    Frames(120);
    EXPECT_LT(aimError(first), 10);
    EXPECT_LT(aimError(second), 10);
    // Put behind the car, the same zombie is still the nearest.
    BaseEnemy* nearest = Game().NearbyEnemy();
    ASSERT_NE(nearest, nullptr);
    nearest->Frost(0, 20);
    nearest->node()->SetPosition({TheCar().Pos().x - 6, nearest->node()->Position().y, 0});
    Frames(120);
    ASSERT_EQ(Game().NearbyEnemy(), nearest);
    EXPECT_LT(aimError(first), 10);
    EXPECT_LT(aimError(second), 10);
}

TEST_F(ShotTest, PooledDronesFlyWithTheCarAndThePoolsNodeWhenEitherMoves) {
    // The drones share the car's place and their parent's frame while those stay put; moved,
    // every drone's next flight step takes the new ones: bit for bit where SetPosition would
    // put it, the car's place plus its offset taken back into the pool node's frame.
    const GearFuncData row = Row(401, 100, 0, 60);
    std::vector<BaseUAV*> drones;
    for (int i = 0; i < 2; ++i) {
        gc::Node* n = Pool_OBJ::GetResources("BaseUAV", nullptr);
        ASSERT_NE(n, nullptr);
        n->SetPosition(TheCar().Pos() + gc::Vec3{-1.f - static_cast<float>(i), 3, 0});
        drones.push_back(n->Get<BaseUAV>());
        drones.back()->Init(&row, 7);
    }
    gc::Node* car = TheCar().node();
    gc::Node* pool = Pool_OBJ::Tra.Get();
    ASSERT_EQ(drones[0]->node()->Parent(), pool);
    const auto bits = [](gc::Vec3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    const auto flownAsPlacedAfresh = [&] {
        for (const BaseUAV* d : drones)
            EXPECT_EQ(bits(d->node()->LocalPosition()), bits(pool->InverseTransformPoint(car->Position() + d->Offset)));
    };
    Frames(3);
    flownAsPlacedAfresh();
    // The house moved away, so that the car may stand further on.
    gc::Node* house = Game().CurrentHouse->node();
    house->SetPosition(house->Position() + gc::Vec3{10, 0, 0});
    const float carAt = car->Position().x;
    car->SetPosition(car->Position() + gc::Vec3{2.5f, 0, 0});
    Frames(1);
    ASSERT_GT(car->Position().x, carAt + 2);
    flownAsPlacedAfresh();
    pool->SetLocalPosition({0.75f, -1.25f, 0});
    pool->SetLocalRotation(10);
    Frames(1);
    flownAsPlacedAfresh();
    pool->SetLocalRotation(0);
    pool->SetLocalPosition({});
}

TEST_F(ShotTest, APlainBulletStopsAtTheFirstZombieAPiercingOneEndsOnTheGround) {
    struct Case {
        bool pierce;
        int hurt;
    };
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.pierce);
        const float x = TheCar().Pos().x - 8; // behind the car, far from the house
        std::vector<BaseEnemy*> row = {ZombieAt(x), ZombieAt(x + 1.5f), ZombieAt(x + 3)};
        for (BaseEnemy* z : row) z->Frost(0, 5);
        std::vector<float> hp;
        for (BaseEnemy* z : row) hp.push_back(z->HP);
        // Low along the street and dipping into the ground past the third zombie.
        Bullet_Player* bullet = Shot({x - 1.5f, 0.6f, 0}, 12, c.pierce);
        bullet->rigidbody->SetVelocity({12, -1.2f});
        gc::Ref<gc::Node> n = bullet->node();
        ASSERT_TRUE(RunUntil([n] { return !n->ActiveSelf(); }, 120));
        int hurt = 0;
        for (std::size_t i = 0; i < row.size(); ++i) hurt += row[i]->HP < hp[i] ? 1 : 0;
        EXPECT_EQ(hurt, c.hurt);
        for (BaseEnemy* z : row) z->node()->Destroy();
        Frames(1);
    }
}

// A shell bursts where it strikes: on a zombie it hurts every zombie within its blast (the heavy
// gatling shell's 0.8, the missile's 2) and shows the unit-hit effect; on the ground, the
// zombies beside the crater.
TEST_F(ShotTest, SmallBlastShellsHurtWhatLiesWithinTheirBlast) {
    struct Case {
        const char* kind;
        float dipY;           // the shell's fall: 0 flies level into the first zombie
        std::vector<int> hurt; // which of the zombies at 0, 1.6 and 5 beyond the first take the damage
        const char* effect;
    };
    const Case cases[] = {{"Bullet_Gatling_Skill", 0, {1, 0, 0}, "034-2_cannon_hit"},
                          {"Bullet_Missile", 0, {1, 1, 0}, "034-2_cannon_hit"},
                          {"Bullet_Missile", -6, {1, 0, 0}, "034_cannon_hit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " dip " + std::to_string(c.dipY));
        const float x = TheCar().Pos().x - 8; // behind the car, far from the house
        std::vector<BaseEnemy*> row = {Still(x), Still(x + 1.6f), Still(x + 5)};
        std::vector<float> hp;
        for (BaseEnemy* z : row) hp.push_back(z->HP);
        const std::size_t effects = Pool_Effect::pool->SpawnedCount(c.effect);
        gc::Node* n = Pool_OBJ::GetResources(c.kind, 1.0f);
        ASSERT_NE(n, nullptr);
        auto* shell = n->Get<BaseBullet>();
        ASSERT_NE(shell, nullptr);
        n->SetPosition({x - 1.8f, 0.6f + (c.dipY < 0 ? 1.2f : 0), 0});
        shell->Reset();
        shell->rigidbody->SetVelocity({c.dipY < 0 ? 2.4f : 12, c.dipY});
        shell->SetDamage(9);
        gc::Ref<gc::Node> ref = n;
        ASSERT_TRUE(RunUntil([ref] { return !ref->ActiveSelf(); }, 120));
        std::vector<int> hurt;
        for (std::size_t i = 0; i < row.size(); ++i) hurt.push_back(row[i]->HP < hp[i] ? 1 : 0);
        EXPECT_EQ(hurt, c.hurt);
        EXPECT_EQ(Pool_Effect::pool->SpawnedCount(c.effect), effects + 1);
        for (BaseEnemy* z : row) z->node()->Destroy();
        Frames(1);
    }
}

TEST_F(ShotTest, ARollerGrowsLandsAndRollsThroughZombiesHittingEachOnce) {
    const float x = TheCar().Pos().x;
    BaseEnemy* zombie = ZombieAt(x + 3);
    zombie->Frost(0, 5);
    const float hp = zombie->HP;
    gc::Node* n = gc::Resources::Instantiate("Other/BaseRolling_1");
    n->SetPosition({x, 3, 0});
    auto* roller = n->Get<RollingOBJ>();
    roller->Init(11);
    gc::Ref<gc::Node> ref = n;
    ASSERT_TRUE(RunUntil([roller] { return roller->IsRolling; }, 120));
    EXPECT_NEAR(n->Position().y, 0, 0.05f);
    EXPECT_FLOAT_EQ(roller->rigidbody->Velocity().x, RollingOBJ::kRollSpeed);
    Frames(30);
    EXPECT_NEAR(n->LocalScale().x, RollingOBJ::kGrowTo, 0.01f);
    ASSERT_TRUE(RunUntil([ref] { return !ref; }, 120));
    EXPECT_FLOAT_EQ(zombie->HP, hp - 11);
}

TEST_F(ShotTest, ShotsComeBackToThePoolSoALongFightKeepsFewBullets) {
    gc::ObjectPool& pool = *Pool_OBJ::pool;
    // Three shots every tenth of a second for 30 s: they hit zombies, the ground or time out.
    for (int frame = 0; frame < 1800; ++frame) {
        if (frame % 6 == 0)
            for (int i = 0; i < 3; ++i)
                Shot(TheCar().Pos() + gc::Vec3{1, 1.5f + 0.4f * static_cast<float>(i), 0}, 12, false)
                    ->rigidbody->SetVelocity({12, -2});
        Frames(1);
    }
    const std::size_t instances = pool.SpawnedCount("Bullet_Gatling") + pool.FreeCount("Bullet_Gatling");
    EXPECT_LE(instances, 3u * 10 * 2 + 3); // at most two seconds of shots alive at once
    EXPECT_GE(instances, 3u);
}
