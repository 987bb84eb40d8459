/*
 * Opens the gear panel on a save that has reached level id 4 and checks its list, the equipping by
 * tap and the info panel. The fixture loads the data, creates the UI root, sets the progress and
 * then adds the panel. Taps go through the item callbacks, and their effect is read both from the
 * world model and from the slots and counter on the panel.
 */
#include "core/SaveWorld.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/FightGearInfoPanel.h"
#include "ui/panels/GearPanel.h"
#include "ui/panels/GearUIItem.h"

#include <map>
#include <string>

namespace {

class GearPanelTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        ASSERT_TRUE(DataContral::LoadData([] {})) << DataContral::LoadError();
        gc::Node::Create("UIRoot")->Add<UIRoot>();
        // Set before the panel is added, because the panel sorts its items into open and locked
        // sections as it is built.
        World().Info->MaxLevelIndex = 3; // level id 4 reached: fight gears up to level id 4 are open
        panel = UIRoot::Inst->Add<GearPanel>();
        for (const auto& item : panel->GearUIItemList) items[item->Data->ID] = item.Get();
    }
    // DataContral::Player is static and would outlive the fixture, so it is released here once the
    // base teardown has run.
    void TearDown() override {
        SaveWorld::TearDown();
        DataContral::Player.reset();
    }
    WorldModel& World() const { return DataContral::CurrentWorld(); }
    std::string Held() const { return panel->NumScaleTmp->GetText(); }
    bool SlotShows(std::size_t i) const { return panel->EquippedListTra->Child(i)->Find("Show")->ActiveSelf(); }

    GearPanel* panel = nullptr;
    // Items by gear id, pointing into the panel. Looking up an id that is not listed with []
    // inserts a null pointer.
    std::map<int, GearUIItem*> items;
};

TEST_F(GearPanelTest, GearsAreListedByTheLevelThatOpensThemWithTheirUnlockText) {
    ASSERT_EQ(items.size(), 8u);
    // In order of their level; the open ones (level id 2 to 4) in the upper section.
    EXPECT_EQ(panel->GearUIItemList.front()->Data->LevelID, 2);
    for (const auto& [id, item] : items) {
        SCOPED_TRACE(id);
        const bool open = item->Data->LevelID <= 4;
        EXPECT_EQ(item->node()->Parent(), (open ? panel->UnlockGearTra : panel->LockGearTra).Get());
        EXPECT_EQ(item->IsUnlock, open);
        EXPECT_EQ(item->LockTra->ActiveSelf(), !open);
        EXPECT_EQ(item->IconImg->Grey(), !open);
    }
    EXPECT_EQ(items[5]->LockInfoTmp->GetText(), "通过2-2解锁"); // the level before its own (id 5)
    EXPECT_EQ(Held(), "0 / 4");
}

TEST_F(GearPanelTest, ATapEquipsIntoAFreeSlotOrTakesOffAndFullSlotsSaySo) {
    // The same callback puts the gear on and takes it off: the first tap fills slot 0, the second
    // empties it again.
    items[1]->BtnCB();
    EXPECT_TRUE(World().IsGearEquip(1));
    EXPECT_TRUE(items[1]->EquipTra->ActiveSelf());
    EXPECT_TRUE(SlotShows(0));
    EXPECT_EQ(Held(), "1 / 4");
    items[1]->BtnCB();
    EXPECT_FALSE(World().IsGearEquip(1));
    EXPECT_FALSE(SlotShows(0));
    EXPECT_EQ(Held(), "0 / 4");

    items[6]->BtnCB(); // locked: nothing
    EXPECT_FALSE(World().IsGearEquip(6));
    // EquipGear on the model does not apply the lock that stops a tap: gear 6 was refused just
    // above and is accepted here. The counter on the panel follows without a tap.
    for (int id : {2, 3, 5, 6}) World().EquipGear(id);
    EXPECT_EQ(Held(), "4 / 4");
    // Gear 1 is open and was equipped earlier, so only the full slots can refuse it now, and the
    // player is told so.
    items[1]->BtnCB();
    EXPECT_FALSE(World().IsGearEquip(1));
    ASSERT_TRUE(UIRoot::Inst->Get<TipPanel>());
    EXPECT_EQ(UIRoot::Inst->Get<TipPanel>()->Message(), "没有空位了！");
}

TEST_F(GearPanelTest, TheInfoButtonDescribesTheGear) {
    items[2]->InfoBtnCB();
    FightGearInfoPanel* info = UIRoot::Inst->Get<FightGearInfoPanel>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Text_TitleTmp->GetText(), "火球");
    EXPECT_EQ(info->TipInfoTmp->GetText(), "发射火球");
    // The price comes from the creation data under id 301, which is a different number from the
    // fight gear's own id 2.
    EXPECT_EQ(info->NumTmp->GetText(), std::to_string(DataContral::ExcleData().GetGearCreatData(301)->Price));
    info->CloseBtnCB();
    EXPECT_FALSE(UIRoot::Inst->Get<FightGearInfoPanel>());
}

} // namespace
