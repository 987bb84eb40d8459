#include "BattleWorld.h"

#include "progression/PlayerModel.h"

#include <algorithm>

// Every level of the shipped campaign runs through all of its areas: each house, zombie and
// special template its areas name exists and spawns, and the last fall wins.
class CampaignTest : public BattleWorld, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignTest, EveryAreaSpawnsItsZombiesAndTheLevelCanBeWon) {
    DataContral::CurrentWorld().SetLevel(GetParam());
    const auto areas = DataContral::CurrentLevelModel().Area.size();
    StartLevel();
    for (std::size_t i = 0; i < areas; ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        if (i > 0) {
            ASSERT_TRUE(RunUntil([this] { return Game().State == BattleState::Assembly; }, 400));
        }
        StartFight();
        EnemyHouse& house = House();
        while (house.HasStock()) {
            ASSERT_TRUE(house.CreatEnemy());
        }
        if (house.Data->SpecialGroup) {
            ASSERT_TRUE(house.CreatSpecialEnemy());
        }
        Frames(30);
        if (house.HasBuild()) {
            house.Damage(house.FullHP());
        } else {
            while (!house.EnemyList.empty()) house.EnemyList.front()->Damage(1e9f);
        }
        ASSERT_TRUE(house.IsDeath);
    }
    ASSERT_TRUE(Game().Result);
    EXPECT_TRUE(*Game().Result);
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, ::testing::Range(0, 11));
