// Research: levels, values and prices, the prerequisite graph and its refresh events.
#include "progression/ProgressionWorld.h"

namespace {

using StudyModelTest = ProgressionWorld;

// The real research table: item 1 (gear attack, prices 10, 20, 30, values 0.02, 0.04, 0.06) is
// the prerequisite of items 2 to 6; item 6 (gear attack) also needs item 5.
TEST_F(StudyModelTest, LevelsValuesAndPrices) {
    NewPlayer();
    StudyItemModel& item = *World().Study->GetStudyItem(1);
    struct Case {
        int lv;
        float value;
        int consume;
        bool isMax;
    };
    // At level n the value is the n-th of the list and the price is the one for the step to n + 1.
    // Level 0 is therefore worth 0 and costs 10, and level 3 is worth 0.06 with nothing left to
    // buy.
    const Case cases[] = {{0, 0, 10, false}, {1, 0.02f, 20, false}, {2, 0.04f, 30, false}, {3, 0.06f, 0, true}};
    // MaxLv counts level 0 as well, so it is one more than the highest level, 3. That is why
    // Progress at the top reads 3 / 4 = 0.75 and not 1.
    EXPECT_EQ(item.MaxLv(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        item.SetLV(c.lv);
        EXPECT_FLOAT_EQ(item.Value(), c.value);
        EXPECT_EQ(item.Consume(), c.consume);
        EXPECT_EQ(item.IsMax(), c.isMax);
    }
    EXPECT_FLOAT_EQ(item.NextValue(), 0.06f); // at the highest level: its own value
    EXPECT_FLOAT_EQ(item.Progress(), 0.75f);
    EXPECT_EQ(item.Icon(), "Icon/Attribute/GearAttack_Scale");
    // An item that does not exist reads as level 0.
    EXPECT_EQ(World().Study->GetLV(999), 0);
}

TEST_F(StudyModelTest, TheLastLevelAnnouncesTheItemThenEveryItemWaitingForIt) {
    NewPlayer();
    // The three levels cost 10 + 20 + 30 = 60, so 40 of these 100 remain at the end.
    World().SetCurrency(CurrencyType::Diamond, 100);
    Record(Events::OnStudyItemRefresh);
    World().Study->StartStudy(1);
    World().Study->StartStudy(1);
    // Each successful start announces the item twice, so two starts make four entries.
    EXPECT_EQ(events, (std::vector<std::string>{"OnStudyItemRefresh 1", "OnStudyItemRefresh 1", "OnStudyItemRefresh 1",
                                                "OnStudyItemRefresh 1"}));
    events.clear();
    World().Study->StartStudy(1);
    // On reaching the highest level, the five items that depend on item 1 are announced between
    // its two own events, in ID order.
    EXPECT_EQ(events, (std::vector<std::string>{"OnStudyItemRefresh 1", "OnStudyItemRefresh 2", "OnStudyItemRefresh 3",
                                                "OnStudyItemRefresh 4", "OnStudyItemRefresh 5", "OnStudyItemRefresh 6",
                                                "OnStudyItemRefresh 1"}));
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), 40);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::GearAttack_Scale), 0.06f);

    events.clear();
    World().Study->StartStudy(1); // at the highest level: nothing spent, still announced
    // One event instead of two shows that the level did not change, though the request itself is
    // still announced.
    EXPECT_EQ(events, (std::vector<std::string>{"OnStudyItemRefresh 1"}));
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), 40);
    EXPECT_EQ(World().Study->GetLV(1), 3);
}

TEST_F(StudyModelTest, AnItemWithTwoPrerequisitesWaitsForBoth) {
    NewPlayer();
    StudyModel& study = *World().Study;
    EXPECT_EQ(study.GetLastUnlockID(), 1);
    EXPECT_FALSE(study.GetStudyItem(6)->IsUnlock());
    study.SetLV(1, 3);
    // Item 1 is the single prerequisite of item 5, so completing it is enough here, while item 6
    // still waits for item 5.
    EXPECT_TRUE(study.GetStudyItem(5)->IsUnlock());
    EXPECT_FALSE(study.GetStudyItem(6)->IsUnlock());
    // A prerequisite counts when it is at its highest level; level 2 of 3 does not open item 6.
    study.SetLV(5, 2);
    EXPECT_FALSE(study.GetStudyItem(6)->IsUnlock());
    study.SetLV(5, 3);
    EXPECT_TRUE(study.GetStudyItem(6)->IsUnlock());
    // Item 6 is open as well, but the finished item 1 is passed over and the answer is the open
    // item 2.
    EXPECT_EQ(study.GetLastUnlockID(), 2);
}

TEST_F(StudyModelTest, ItemsOfOneAttributeAddUp) {
    NewPlayer();
    StudyModel& study = *World().Study;
    study.SetLV(1, 1); // 0.02
    study.SetLV(6, 2); // 0.04
    study.SetLV(2, 1); // another attribute
    // Items 1 and 6 share the attribute: 0.02 + 0.04 = 0.06. Item 2 raises another one and must
    // not be counted.
    EXPECT_FLOAT_EQ(study.GetAttributeValue(AttributeType::GearAttack_Scale), 0.06f);
    EXPECT_FLOAT_EQ(study.GetAttributeValue(AttributeType::CritAttack_Scale), 0);
}

TEST_F(StudyModelTest, SavedLevelsOutsideAnItemsRangeAreBroughtBack) {
    NewPlayer(Saved(R"({"WorldInfos":[{"StudyInfo":{"ItemLevels":{"1":9,"2":-3,"777":4}}}]})"));
    // Level 9 is lowered to the highest level, 3, and -3 below is raised to 0.
    EXPECT_EQ(World().Study->GetLV(1), 3);
    EXPECT_EQ(World().Study->GetLV(2), 0);
    EXPECT_EQ(World().Study->GetLV(777), 4); // no such item: left as saved
    // The attribute uses the corrected level 3, so a saved level out of range can't index past the
    // item's values.
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::GearAttack_Scale), 0.06f);
}

} // namespace
