// Attributes, their refresh order, weapon and fight-gear damage and critical hits.
#include "progression/ProgressionWorld.h"

namespace {

class EvolveModelTest : public ProgressionWorld {
protected:
    // Research item id gets one level worth value for the attribute, without prerequisites.
    void OneLevelItem(int id, AttributeType attribute, float value) {
        // The rows are edited in place in the shared tables, so call this before NewPlayer.
        // ProgressionWorld::SetUp assigns the real tables again, which keeps one test's edit from
        // reaching the next.
        for (StudyItemData& row : Tables().m_StudyItemData) {
            if (row.ID != id) continue;
            row.Attribute = static_cast<int>(attribute);
            row.ConditionID = {-1};
            // A price of 0 lets StartStudy succeed on a fresh record without putting currency in
            // the wallet first.
            row.Consume = {0};
            row.AttributeValue = {value};
        }
    }
};

TEST_F(EvolveModelTest, ACarHitPointBonusRecomputesTheHitPointsFirst) {
    OneLevelItem(2, AttributeType::CarHP_Scale, 0.1f);
    NewPlayer();
    ASSERT_FLOAT_EQ(Evolve().Car.Value(), 1000);
    Record(Events::OnAttributeRefresh);
    World().Study->StartStudy(2);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP_Scale), 0.1f);
    // 1000 base hit points times 1 + 0.1 gives 1100.
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), 1100);
    // The dependent CarHP (102) is announced ahead of the bonus that changed it (202), and its
    // value already includes that bonus.
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttributeRefresh 102", "OnAttributeRefresh 202"}));
}

TEST_F(EvolveModelTest, AStartComputesEveryAttributeFromTheSavedResearch) {
    NewPlayer(Saved(R"({"WorldInfos":[{"StudyInfo":{"ItemLevels":{"2":3,"4":1,"5":2}}}]})"));
    // Item 2 at level 3 contributes 0.09, item 4 at level 1 gives 0.01 and item 5 at level 2 gives
    // 0.1. The test requests no refresh, so the values must come from building the player.
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), 1000 * 1.09f);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CritProbability_Scale), 0.01f);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CritAttack_Scale), 0.1f);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::AddPowerTime), 0);
    for (AttributeType type : AllAttributeTypes) EXPECT_NE(Evolve().GetAttributeData(type), nullptr);
    EXPECT_EQ(Evolve().GetAttributeData(999), nullptr);
}

TEST_F(EvolveModelTest, DamageGrowsWithTheGearAttackBonus) {
    NewPlayer();
    EvolveModel& e = Evolve();
    EXPECT_FLOAT_EQ(e.GetWeaponDamage(WeaponType::Gear, 0), e.Weapon1.Value());
    EXPECT_FLOAT_EQ(e.GetWeaponDamage(WeaponType::Empty, 0.5f), 0);
    World().Study->SetLV(1, 2); // gear attack 0.04
    // The level is written directly here, so the test asks for the recomputation itself before it
    // reads any damage.
    e.RefreshAttributeValue(AttributeType::GearAttack_Scale);
    struct Case {
        WeaponType weapon;
        float base;
    };
    // The bonuses are summed before they multiply the base: 1 + 0.5 + 0.04 = 1.54. Multiplying
    // them in turn would give 1.5 * 1.04 = 1.56 and fail.
    for (const Case& c : {Case{WeaponType::Gear, e.Weapon1.Value()}, Case{WeaponType::Flamethrower, e.Weapon2.Value()},
                          Case{WeaponType::Gatling, e.Weapon3.Value()}})
        EXPECT_FLOAT_EQ(e.GetWeaponDamage(c.weapon, 0.5f), c.base * 1.54f);
    // Fight gear uses weapon 3 as its base, scaled by the first argument: base * 2 * 1.54.
    EXPECT_FLOAT_EQ(e.GetFightDamage(2, 0.5f), e.Weapon3.Value() * 2 * 1.54f);
    EXPECT_FLOAT_EQ(e.GetBoxHPMultiple(), 1);
    EXPECT_FLOAT_EQ(e.GetWeaponDamageMultiple(), 1);
}

TEST_F(EvolveModelTest, CriticalHitsFollowTheChanceAndTheBonus) {
    OneLevelItem(4, AttributeType::CritProbability_Scale, 1.0f);
    OneLevelItem(5, AttributeType::CritAttack_Scale, 0.5f);
    NewPlayer();
    int crits = 0;
    // IsCrit adds 0 or 1 per draw. Chances of 0 and 1 fix the result of a random roll, so the
    // exact counts are repeatable.
    for (int i = 0; i < 200; ++i) crits += Evolve().IsCrit();
    EXPECT_EQ(crits, 0);
    EXPECT_FLOAT_EQ(Evolve().GetCritDamage(10), 10);

    World().Study->StartStudy(4);
    World().Study->StartStudy(5);
    for (int i = 0; i < 200; ++i) crits += Evolve().IsCrit();
    EXPECT_EQ(crits, 200);
    // A bonus of 0.5 on top of the full hit makes 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(Evolve().GetCritDamage(10), 15);
}

} // namespace
