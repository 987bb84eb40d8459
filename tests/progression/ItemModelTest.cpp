// The car and weapon items: the rank and level walk, local levels, prices, values, names, icons
// and the events of a level or rank up.
#include "progression/ProgressionWorld.h"

namespace {

class ItemModelTest : public ProgressionWorld {
protected:
    // Weapon 1 gets ranks capped at levels 10, 20 and 30.
    void SetUp() override {
        // The base SetUp has to run first, because it assigns the whole table document and would
        // overwrite the caps set below.
        ProgressionWorld::SetUp();
        for (ItemData& row : Tables().m_ItemData)
            if (row.ID == 1002) row.MaxLv = {10, 20, 30};
    }
};

TEST_F(ItemModelTest, RanksCapTheLevelAndMoveItOn) {
    NewPlayer();
    WeaponItemModel& item = Evolve().Weapon1;
    // Level 10 is the cap of rank 0, so the item is full for its rank and, with two ranks left,
    // ready to advance.
    item.SetLV(10);
    EXPECT_TRUE(item.IsMax());
    EXPECT_TRUE(item.CanAdvanced());
    EXPECT_FLOAT_EQ(item.NextValue(), item.Value()); // capped
    item.AddLV(); // ignored at the cap
    EXPECT_EQ(item.LV(), 10);
    // Advancing raises the rank and leaves the level at 10, so the item now has room up to the
    // second cap, 20.
    item.Advanced();
    EXPECT_EQ(item.Rank(), 1);
    EXPECT_EQ(item.LV(), 10);
    // The qualified call uses the base class's count within the rank: level 10 less the previous
    // cap of 10 is 0.
    EXPECT_EQ(item.BaseItemModel::LocalLV(), 0);
    EXPECT_EQ(item.MaxLv(), 20);
    EXPECT_FALSE(item.IsMax());
    EXPECT_FALSE(item.CanAdvanced());

    // Unlike Advanced, SetRank also places the level, one past the previous cap: 10 + 1 = 11 for
    // rank 1 and 20 + 1 = 21 for rank 2. Rank 0 has no previous cap and goes back to level 0.
    item.SetRank(1);
    EXPECT_EQ(item.LV(), 11);
    EXPECT_EQ(item.LocalLV(), 0);
    item.SetRank(2);
    EXPECT_EQ(item.LV(), 21);
    item.SetLV(30);
    EXPECT_TRUE(item.IsLastRank());
    // The cap is reached here too, but rank 2 is the last one, so there is nothing to advance to.
    // NextRank still counts on to 3 and is no valid rank index by itself.
    EXPECT_FALSE(item.CanAdvanced());
    EXPECT_EQ(item.NextRank(), 3);
    item.SetRank(0);
    EXPECT_EQ(item.LV(), 0);
    // Levels 0 to 30 inclusive need 31 values.
    EXPECT_EQ(item.Values.size(), 31u);
}

TEST_F(ItemModelTest, PricesAndValuesComeFromTheLevelTableColumns) {
    NewPlayer();
    struct Case {
        WeaponItemModel* item;
        // Pointers to members name the table column, so one loop can check all four items against
        // their own columns.
        float UpgradeData::*value;
        float UpgradeData::*consume;
    };
    const Case cases[] = {
        {&Evolve().Car, &UpgradeData::BoxValue, &UpgradeData::BoxConsume},
        {&Evolve().Weapon1, &UpgradeData::Weapon1Value, &UpgradeData::Weapon1Consume},
        {&Evolve().Weapon2, &UpgradeData::Weapon2Value, &UpgradeData::Weapon2Consume},
        {&Evolve().Weapon3, &UpgradeData::Weapon3Value, &UpgradeData::Weapon3Consume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->ID);
        c.item->SetLV(3);
        // The level is the row index: at level 3 the value and the price come from row 3, and the
        // next value from row 4.
        EXPECT_FLOAT_EQ(c.item->Value(), Tables().m_UpgradeData[3].*c.value);
        EXPECT_FLOAT_EQ(c.item->NextValue(), Tables().m_UpgradeData[4].*c.value);
        EXPECT_FLOAT_EQ(c.item->Consume(), Tables().m_UpgradeData[3].*c.consume);
        // The items are still at rank 0, which selects the first entry of the rank prices.
        EXPECT_FLOAT_EQ(c.item->AdvancedConsume(), c.item->Data->Consume[0]);
    }
    // A wallet holding exactly the price is enough; one less is refused.
    World().Info->Currency[0] = Evolve().Car.Consume();
    EXPECT_TRUE(Evolve().Car.CanUp());
    World().Info->Currency[0] = Evolve().Car.Consume() - 1;
    EXPECT_FALSE(Evolve().Car.CanUp());
}

TEST_F(ItemModelTest, ACarLevelAnnouncesItselfAndRecomputesTheHitPoints) {
    NewPlayer();
    Record(Events::OnMainItemUp);
    Record(Events::OnAttributeRefresh);
    int hash = 0;
    // Record keys its listener by this and the event's number. The key 99 gives this second
    // listener on the same event an identity of its own.
    EvtDispatcher::AddListener(Events::OnMainItemUp, EvtCallback::Keyed(this, 99, [&](const EvtParam& p) {
                                   hash = std::any_cast<int>(p.at(1));
                               }));
    Evolve().Car.AddLV();
    // The level is announced before the attribute is recomputed, so a listener to OnMainItemUp
    // runs ahead of the OnAttributeRefresh for the hit points.
    EXPECT_EQ(events, (std::vector<std::string>{"OnMainItemUp 1001", "OnAttributeRefresh 102"}));
    EXPECT_NE(hash, 0);
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::CarHP), Tables().m_UpgradeData[1].BoxValue);

    events.clear();
    Evolve().Weapon2.AddLV(); // a weapon's level changes no attribute
    EXPECT_EQ(events, (std::vector<std::string>{"OnMainItemUp 1003"}));
}

TEST_F(ItemModelTest, ARankUpUnlocksTheWeaponsRankInTheWorld) {
    NewPlayer();
    Record(Events::OnMainItemAdvanced);
    // Weapon 3 keeps its real caps, since SetUp changes row 1002 alone.
    Evolve().Weapon3.SetLV(9);
    Evolve().Weapon3.Advanced();
    EXPECT_EQ(events, (std::vector<std::string>{"OnMainItemAdvanced 1004"}));
    // Advancing the item also raises the rank stored in the world, which is what the unlock check
    // is compared with.
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Gatling), 1);
    EXPECT_TRUE(World().IsUnlockRank(WeaponType::Gatling, 1));
    World().SetWeaponMaxRank(WeaponType::Gatling, 0); // never lowers
    EXPECT_EQ(World().GetWeaponRank(WeaponType::Gatling), 1);
}

TEST_F(ItemModelTest, NamesAndIconsFollowTheRank) {
    NewPlayer();
    struct Case {
        WeaponItemModel* item;
        const char* current;
        const char* next;
        const char* name;
    };
    const Case cases[] = {
        {&Evolve().Weapon1, "Icon/Func/BOMB_lv_01_icon", "Icon/Func/BOMB_lv_02_icon", "铁壳炸弹"},
        {&Evolve().Weapon2, "Icon/Func/UAV_01_icon", "Icon/Func/UAV_02_icon", "侦察无人机"},
        {&Evolve().Weapon3, "Icon/Func/Rolling_01_icon", "Icon/Func/Rolling_02_icon", "石轮"},
        {&Evolve().Car, "Icon/Tank/Tank_01", "Icon/Tank/Tank_02", "破旧卡车"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->CurrentIcon(), c.current);
        EXPECT_EQ(c.item->NextIcon(), c.next);
        EXPECT_EQ(c.item->CurrentName(), c.name);
        // All four items are at rank 0, so the next name is that of entry 1.
        EXPECT_EQ(c.item->NextName(), c.item->WeaponDatas[1]->Name);
    }
    // Rank 7 is the car's last, so the lookup of a following rank has to give an empty name
    // instead of reading past the list.
    Evolve().Car.SetRank(7);
    EXPECT_EQ(Evolve().Car.NextName(), ""); // no rank after the last
}

} // namespace
