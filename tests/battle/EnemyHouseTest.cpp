/*
 * Checks how an enemy house releases its zombies, with a building and without one, and what its
 * fall does to them. Each test sets its areas before the level starts, starts the fight and lets
 * time pass; a RunUntil whose condition is always false just runs its full number of frames. The
 * house's num counts the zombies spawned so far, and EnemyList holds those alive.
 */
#include "BattleWorld.h"

#include "core/Const.h"
#include "platform/Random.h"
#include "progression/PlayerModel.h"

class EnemyHouseTest : public BattleWorld {};

TEST_F(EnemyHouseTest, ABuildingSpawnsInBurstsAtOnceAndNeverMoreThanItsStock) {
    UseAreas({Area(500, 20)});
    StartLevel();
    StartFight();
    // The first burst (6 to 13 zombies, one every 0.2 s) begins as the fight starts.
    Frames(1);
    EXPECT_EQ(House().EnemyList.size(), 1u);
    Frames(60 * 26 / 10); // a burst of 13 takes 2.4 s; the next starts 8 to 10 s after the first
    const std::size_t burst = House().EnemyList.size();
    EXPECT_GE(burst, 6u);
    EXPECT_LE(burst, 13u);
    RunUntil([] { return false; }, 60 * 25);
    EXPECT_EQ(House().num, 20);
    EXPECT_FALSE(House().HasStock());
}

TEST_F(EnemyHouseTest, TheCapDelaysSpawnsWithoutDroppingThem) {
    UseAreas({Area(500, Const::MaxEnemyNum + 5)});
    StartLevel();
    StartFight();
    while (House().EnemyList.size() < static_cast<std::size_t>(Const::MaxEnemyNum)) House().CreatEnemy();
    const int spawned = House().num;
    // Twelve seconds exceed the longest gap of ten between bursts, so a burst falls due while the
    // house is full.
    RunUntil([] { return false; }, 60 * 12);
    EXPECT_EQ(House().num, spawned);
    EXPECT_TRUE(House().HasStock());
    House().EnemyList.front()->Damage(1e6f);
    RunUntil([] { return false; }, 60 * 12);
    // One death frees one place, so only one of the waiting zombies comes out.
    EXPECT_EQ(House().num, spawned + 1);
    EXPECT_EQ(House().EnemyList.size(), static_cast<std::size_t>(Const::MaxEnemyNum));
}

TEST_F(EnemyHouseTest, AnOpenAreaSpawnsTwoAtOnceThenFasterAndEndsWithItsLastZombie) {
    UseAreas({Area(0, 4), Area(500, 3)});
    StartLevel();
    EXPECT_FALSE(House().HasBuild());
    EXPECT_GT(House().node()->Position().x, TheCar().Pos().x + 900);
    StartFight();
    EXPECT_EQ(House().EnemyList.size(), 2u);
    EXPECT_FLOAT_EQ(House().CreatTime, 3);
    // These 245 frames go past the first wait of 3 s, after which the interval drops to 1 s.
    RunUntil([] { return false; }, 60 * 4 + 5);
    EXPECT_FLOAT_EQ(House().CreatTime, 1);
    for (const auto& e : House().EnemyList) EXPECT_LE(e->node()->Position().x, TheCar().Pos().x + 8.01f);
    // The pointer is kept because House() moves on to the next area once the last zombie dies.
    EnemyHouse* first = &House();
    RunUntil([first] { return !first->HasStock(); }, 600);
    while (!first->EnemyList.empty()) first->EnemyList.front()->Damage(1e6f);
    EXPECT_TRUE(first->IsDeath);
    EXPECT_EQ(Game().HouseIndex, 1);
    EXPECT_EQ(Game().HouseReward, 40);
}

TEST_F(EnemyHouseTest, AFallingBuildingTakesItsZombiesWithIt) {
    UseAreas({Area(500, 30), Area(500, 3)});
    StartLevel();
    StartFight();
    // Six is the smallest burst, so the first burst is enough to end this wait.
    RunUntil([this] { return House().EnemyList.size() >= 6; }, 600);
    EnemyHouse* house = &House();
    gc::Node* states = house->node()->Find("Model");
    const auto shown = [states] {
        for (std::size_t i = 0; i < states->ChildCount(); ++i)
            if (states->Child(i)->ActiveSelf()) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(shown(), 0);
    house->Damage(house->FullHP() * 0.5f); // damaged
    EXPECT_EQ(shown(), 1);
    house->Damage(house->FullHP() * 0.3f); // ruined
    // Half and then three tenths of the full HP are gone, which leaves a fifth.
    EXPECT_EQ(shown(), 2);
    const int left = house->AllNum;
    const auto alive = house->EnemyList.size();
    house->Damage(house->FullHP());
    EXPECT_TRUE(house->EnemyList.empty());
    // Only the living are taken off AllNum; zombies still in stock stay counted.
    EXPECT_EQ(house->AllNum, left - static_cast<int>(alive));
    EXPECT_FALSE(house->node()->ActiveSelf());
    EXPECT_NE(&House(), house);
    // The rubble stays on the street where the building stood.
    gc::Node* rubble = gc::Engine::Inst().Scenes().ActiveScene().FindRoot("Rubble");
    ASSERT_TRUE(rubble);
    EXPECT_TRUE(rubble->ActiveInHierarchy());
}
