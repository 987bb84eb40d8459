#include "WeaponWorld.h"

#include "battle/BaseBomb.h"
#include "battle/Bomb_Frost.h"
#include "battle/Bomb_Persistent.h"
#include "battle/Fire_Ground.h"
#include "battle/RollingOBJ.h"
#include "battle/WeaponHit.h"
#include "board/FuncGear_Creat.h"
#include "board/GearControl.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Resources.h"
#include "platform/RigidBody2D.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/UIRoot.h"

namespace {

class BombTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        UseAreas({Area(5000, 60)});
        StartLevel();
        StartFight();
        // The house takes hits once the car is in range.
        House().IsInAttRange = true;
        House().Collider->SetEnabled(true);
    }
    FuncGear_Creat* Gear(int funcId) {
        GearControl& board = *GearControl::Inst;
        auto* gear = dynamic_cast<FuncGear_Creat*>(
            board.CreatFuncGear(DataContral::ExcleData().GetGearCreatData(401), board.GetFuncData(funcId)));
        gear->node()->SetPosition(TheCar().Pos() + gc::Vec3{-1, 3, 0});
        return gear;
    }
    bool Landed(BaseBomb*& bomb) {
        return RunUntil([&bomb] {
            auto bombs = Live<BaseBomb>();
            bomb = bombs.empty() ? nullptr : bombs[0];
            return bomb && bomb->IsOnPlane;
        }, 240);
    }
};

} // namespace

TEST_F(BombTest, AGearsBombLandsAtTheAimingPointAndBlastsWhatIsWithinTwoUnits) {
    FuncGear_Creat* gear = Gear(301);
    // With the house in range the aiming point is 5.5 ahead of the car.
    const float aimX = Game().GetTargetPlanePos(TheCar().Pos().x + 3, 5.5f).x;
    ASSERT_FLOAT_EQ(aimX, TheCar().Pos().x + 5.5f);
    gear->OnFinish();
    BaseBomb* bomb = nullptr;
    ASSERT_TRUE(Landed(bomb));
    EXPECT_NEAR(bomb->node()->Position().x, aimX, 0.6f);
    const float x = bomb->node()->Position().x;
    BaseEnemy* near = ZombieAt(x + 0.5f);
    BaseEnemy* far = ZombieAt(x + 5);
    const float hp = near->HP, damage = bomb->Damage;
    EXPECT_FLOAT_EQ(damage, DataContral::EvolveSystem().GetWeaponDamage(WeaponType::Gear, 0));
    const float dealt = WeaponHit::DamageDealt(), houseHp = House().HP;
    ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty(); }, 90));
    EXPECT_FLOAT_EQ(near->HP, std::max(0.f, hp - damage));
    EXPECT_FLOAT_EQ(far->HP, far->FullHP());
    // The aiming point is near the house: it and its zombies take the blast too.
    EXPECT_LT(House().HP, houseHp);
    EXPECT_GE(WeaponHit::DamageDealt() - dealt, (hp - near->HP) + (houseHp - House().HP));
}

TEST_F(BombTest, AGeneralBlastHurtsAtMostTwentyFiveVictims) {
    gc::Node* n = gc::Resources::Instantiate("Other/BaseBomb_1");
    n->SetPosition(TheCar().Pos() + gc::Vec3{6, 1, 0});
    auto* bomb = n->Get<BaseBomb>();
    bomb->Init(1, 2);
    EXPECT_FLOAT_EQ(bomb->Range, 1); // the radius factor is always 1
    ASSERT_TRUE(RunUntil([bomb] { return bomb->IsOnPlane; }, 120));
    // The crowd gathers just before the fuse ends, so it has no time to spread.
    Frames(57);
    ASSERT_FALSE(Live<BaseBomb>().empty());
    std::vector<BaseEnemy*> crowd;
    for (int i = 0; i < 30; ++i) crowd.push_back(ZombieAt(n->Position().x + 0.02f * static_cast<float>(i % 10)));
    ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty(); }, 5));
    int hurt = 0; // the house's own zombies may stand in the blast too
    for (const auto& z : House().EnemyList) hurt += z->HP < z->FullHP() ? 1 : 0;
    EXPECT_EQ(hurt, 25);
}

TEST_F(BombTest, AFrostBombHurtsTheHouseAndFreezesOnlyTheZombies) {
    const GearFuncData* row = DataContral::ExcleData().GetGearFuncData(Bomb_Frost::kFuncID);
    ASSERT_TRUE(row);
    BaseEnemy* zombie = ZombieAt(House().Pos().x - 0.5f);
    gc::Node* n = gc::Resources::Instantiate("Other/Bomb_Frost");
    n->SetPosition(House().Pos() + gc::Vec3{-0.5f, 0.5f, 0});
    n->Get<Bomb_Frost>()->Init(30, 1);
    const float houseHp = House().HP, zombieHp = zombie->HP;
    ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty(); }, 150));
    EXPECT_FLOAT_EQ(House().HP, houseHp - 30);
    EXPECT_FLOAT_EQ(zombie->HP, std::max(0.f, zombieHp - 30));
    EXPECT_FLOAT_EQ(zombie->Speed, row->Value2);
}

// While the flight picture is due, the first blast of a bomb or a frost bomb shows it (picture 1
// of the tutorial's set, alone) and clears the flag; the next blast shows nothing; a tap on the
// picture ends the sequence.
TEST_F(BombTest, TheFirstBlastShowsTheFlightPictureOnce) {
    for (const char* bomb : {"Other/BaseBomb_1", "Other/Bomb_Frost"}) {
        SCOPED_TRACE(bomb);
        DataContral::playerData->ShowFlyTutorial = true;
        for (int i = 0; i < 2; ++i) {
            gc::Node* n = gc::Resources::Instantiate(bomb);
            ASSERT_TRUE(n);
            n->SetPosition(House().Pos() + gc::Vec3{-0.5f, 0.5f, 0});
            n->Get<BaseBomb>()->Init(1, 1);
            ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty(); }, 150));
        }
        EXPECT_FALSE(DataContral::playerData->ShowFlyTutorial);
        TutorialPanel* panel = UIRoot::Inst->Get<TutorialPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->tutorials.size(), 1u);
        EXPECT_TRUE(panel->ImageRoot->ActiveSelf());
        EXPECT_FALSE(panel->ImageRoot->Child(0)->ActiveSelf());
        EXPECT_TRUE(panel->ImageRoot->Child(1)->ActiveSelf());
        panel->ImageBtn->Click();
        Frames(2);
        EXPECT_FALSE(TutorialManager::IsShowTutorial());
        EXPECT_FALSE(UIRoot::Inst->Get<TutorialPanel>());
    }
}

TEST_F(BombTest, AGroundFireTicksUntilItsDurationAndGoesBackToThePool) {
    struct Case {
        float tick, duration;
        int ticks;
    };
    for (const Case c : {Case{0.5f, 2, 4}, Case{0.5f, 1.9f, 4}, Case{0.7f, 2, 3}}) {
        SCOPED_TRACE(c.duration);
        const GearFuncData row = Row(605, 10, c.tick, 0, c.duration);
        gc::Node* n = Pool_OBJ::GetResources("Fire_Ground_Fire", 1.0f);
        ASSERT_TRUE(n);
        auto* fire = n->Get<Fire_Ground>();
        const float hp = House().HP;
        fire->Show(&row, 10, House().Pos());
        EXPECT_FLOAT_EQ(n->Position().y, Fire_Ground::kGroundY);
        Frames(static_cast<int>(c.duration * 60) + 50);
        EXPECT_EQ(fire->Ticks, c.ticks);
        EXPECT_FLOAT_EQ(House().HP, hp - 10.f * static_cast<float>(c.ticks));
        EXPECT_FALSE(n->ActiveSelf());
    }
}

TEST_F(BombTest, APoolBombBurstsIntoAGroundFireWithItsRowAndDamage) {
    const GearFuncData row = Row(604, 10, 0.5f, 0, 1);
    gc::Node* n = gc::Resources::Instantiate("Other/Bomb_Persistent_Poisoned");
    n->SetPosition(TheCar().Pos() + gc::Vec3{4, 1, 0});
    n->Get<Bomb_Persistent>()->Init(&row, 12);
    ASSERT_TRUE(RunUntil([] { return !Live<Fire_Ground>().empty(); }, 120));
    const Fire_Ground* fire = Live<Fire_Ground>()[0];
    EXPECT_EQ(fire->Data, &row);
    EXPECT_FLOAT_EQ(fire->Damage, 12);
    EXPECT_NEAR(fire->node()->Position().x, TheCar().Pos().x + 4, 1.5f);
    EXPECT_TRUE(Live<BaseBomb>().empty());
}

TEST_F(BombTest, BombsAndRollersComeBackToThePoolSoALongFightKeepsFewOfThem) {
    FuncGear_Creat* bomber = Gear(301);
    FuncGear_Creat* roller = Gear(501);
    gc::ObjectPool& pool = *Pool_OBJ::pool;
    const auto instances = [&pool](const char* kind) {
        std::size_t n = 0;
        for (int rank = 1; rank <= 6; ++rank) {
            const std::string name = kind + std::to_string(rank);
            n += pool.SpawnedCount(name) + pool.FreeCount(name);
        }
        return n;
    };
    // A bomb and a roller every half second for two minutes: each lives under three seconds.
    for (int frame = 0; frame < 7200; ++frame) {
        if (frame % 30 == 0) {
            bomber->OnFinish();
            roller->OnFinish();
        }
        Frames(1);
    }
    ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty() && Live<RollingOBJ>().empty(); }, 240));
    // All of them are parked in the pool again, and only a handful were ever made.
    for (const char* kind : {"BaseBomb_", "BaseRolling_"}) {
        EXPECT_GE(instances(kind), 1u) << kind;
        EXPECT_LE(instances(kind), 7u) << kind;
    }
    // A bomb taken again falls, lands and blasts like a new one.
    bomber->OnFinish();
    BaseBomb* bomb = nullptr;
    ASSERT_TRUE(Landed(bomb));
    ASSERT_TRUE(RunUntil([] { return Live<BaseBomb>().empty(); }, 90));
}
