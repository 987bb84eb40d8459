/*
 * Exercises the workshop's weapon page: buying levels, advancing ranks, unlocking weapon lines and
 * taking the free level. The fixture leaves the page open, then each test sets up a balance, acts
 * through a button, a pointer event or a direct widget call, and compares the model, the wallet
 * and the visible nodes. Prices are read from the model before the action, so the tests follow the
 * real tables instead of fixed amounts. State lives in the current world's EvolveSystem, so
 * references taken from it see each change.
 */
#include "WorkshopWorld.h"

#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "progression/RedPointTree.h"
#include "ui/framework/UIRoot.h"
#include "core/SceneExtension.h"
#include "ui/panels/AdvancedPanel.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/NoCoinPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "platform/Resources.h"
#include "ui/widgets/WeaponItemCom.h"
#include "ui/widgets/WeaponUnlockItem.h"

namespace {

const std::string kRow = "WeaponPanel/Root/Upgrade/CarItemCom";

// The path must name a node that carries a Text, because both lookups are dereferenced directly.
gc::Color NumColor(const std::string& path) {
    return UIRoot::Inst->node()->Find(path)->Get<gc::Text>()->GetColor();
}

} // namespace

class UpgradeTest : public WorkshopWorld {
protected:
    void SetUp() override {
        WorkshopWorld::SetUp();
        Main().Bottom->BtnClick<WeaponPanel>();
        // A page switch swaps panels while the screen is dark, so the new page is not open right
        // after the click; 0.6 s covers the whole fade.
        Seconds(0.6f);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // page that did not open.
        ASSERT_TRUE(IsOpen("WeaponPanel"));
    }
    WeaponItemModel& Car() const { return DataContral::CurrentWorld().EvolveSystem->Car; }
};

TEST_F(UpgradeTest, ATapOnTheRowPaysOnlyWhatTheWalletHolds) {
    // Read once, at the starting level. The second case runs after the first has bought a level,
    // so it needs the next level to cost more than price - 1.
    const float price = Car().Consume();
    struct Case {
        float coins;
        int levels;
        bool offer;
    };
    for (const Case c : {Case{price, 1, false}, Case{price - 1, 0, true}}) {
        SetWallet(c.coins, 0);
        // Closed before each click so that the check below sees just the offer raised by this
        // case.
        UIRoot::Inst->Close<NoCoinPanel>();
        const int before = Car().LV();
        Click(kRow);
        EXPECT_EQ(Car().LV(), before + c.levels) << c.coins;
        EXPECT_FLOAT_EQ(Coins(), c.coins - (c.levels ? price : 0)) << c.coins;
        EXPECT_EQ(IsOpen("NoCoinPanel"), c.offer) << c.coins;
    }
}

TEST_F(UpgradeTest, HoldingTheRowRepeatsAfterTwoSeconds) {
    SetWallet(1e6f, 0);
    // Holding needs a press without a release, so pointer events are pushed at the image's screen
    // centre instead of using Click.
    const gc::Vec2 at = UIRoot::Inst->node()->Find(kRow + "/Image")->Get<gc::RectTransform>()->ScreenCenter();
    gc::Input::Push({gc::PointerEvent::Type::Down, at});
    // This is 114 frames, six short of the two-second mark; the level must still be 0, so the
    // press alone buys nothing.
    Seconds(1.9f);
    EXPECT_EQ(Car().LV(), 0);
    // About 0.9 s of repeating has passed by now. At 0.15 s a step that leaves room for about six
    // levels, so the bound of 3 has slack.
    Seconds(1.0f);
    const int afterThree = Car().LV();
    EXPECT_GE(afterThree, 3) << "repeats every 0.15 s and faster";
    gc::Input::Push({gc::PointerEvent::Type::Up, at});
    // The release gets two frames to be handled before the level is recorded; a repeat landing in
    // them is part of the baseline.
    Frames(2);
    const int released = Car().LV();
    Seconds(1.0f);
    EXPECT_EQ(Car().LV(), released) << "letting go stops the repeats";
}

TEST_F(UpgradeTest, PriceTurnsRedBelowItsCurrencyOnly) {
    const std::string num = "WeaponPanel/Root/Upgrade/Buy/Num";
    const float price = Car().AdvancedConsume();
    // A balance equal to the price counts as enough. No frame runs between SetWallet and the
    // colour check, so the label has to recolour within the wallet change itself.
    SetWallet(price, 0);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 1, 1, 1}));
    SetWallet(price - 1, 0);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 0, 0, 1}));
    // Plenty of diamonds must not hide a shortage of one coin: this price is in coins.
    SetWallet(price - 1, 5000);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 0, 0, 1}));
    SetWallet(price, 5000);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 1, 1, 1}));
}

// The red points follow what the coins can pay: the car's next rank on its buy button, a lagging
// line's unlock on that line (and the 战车 button while either shows).
TEST_F(UpgradeTest, AdvancingTheCarLocksTheLaggingWeaponsUntilUnlocked) {
    WorldModel& world = DataContral::CurrentWorld();
    const float price = Car().AdvancedConsume();
    const std::string buyDot = "WeaponPanel/Root/Upgrade/Buy/RedPoint/Dot";
    const std::string barDot = "MainPanel/Root/BottomRoot/Btns/WorkShop/RedPoint/Dot";
    SetWallet(price - 1, 0);
    EXPECT_FALSE(Active(buyDot));
    SetWallet(price, 0);
    EXPECT_TRUE(Active(buyDot));
    EXPECT_TRUE(Active(barDot));
    Click("WeaponPanel/Root/Upgrade/Buy");
    EXPECT_EQ(world.CurrentWeaponRank(), 1);
    // The wallet held exactly the price, so paying it leaves zero, which also keeps the unlock dot
    // dark further down.
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_TRUE(IsOpen("AdvancedPanel"));
    Seconds(1.0f);
    EXPECT_EQ(UIRoot::Inst->node()->Find("AdvancedPanel/Root/List")->ChildCount(), 3u);
    UIRoot::Inst->Close<AdvancedPanel>();

    // Line nodes count from zero with the first one unsuffixed, so WeaponUnlockItem1 belongs to
    // Weapon2, the flamethrower, and the red-point key below ends in the same 1.
    const std::string line = "WeaponPanel/Root/List/WeaponUnlockItem1";
    ASSERT_TRUE(Active(line + "/Lock"));
    const float unlock = world.EvolveSystem->Weapon2.AdvancedConsume();
    EXPECT_EQ(UIRoot::Inst->node()->Find(line + "/Lock/Unlock/Num")->Get<gc::Text>()->GetText(),
              SceneExtension::ToNumString(unlock, 0));
    const std::string unlockDot = line + "/Lock/Unlock/RedPoint/Dot";
    EXPECT_FALSE(Active(unlockDot));
    SetWallet(unlock, 0);
    EXPECT_TRUE(Active(unlockDot));
    Click(line + "/Lock/Unlock");
    EXPECT_EQ(world.GetWeaponRank(WeaponType::Flamethrower), 1);
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt("Root|WorkShop|Unlock|1"), 0);
    EXPECT_FALSE(Active(line + "/Lock"));
    EXPECT_TRUE(IsOpen("NewWeaponPanel"));
    Seconds(0.5f);
    EXPECT_EQ(UIRoot::Inst->node()->Find("NewWeaponPanel/Root/List")->ChildCount(), 1u);
}

TEST_F(UpgradeTest, TheFreeLevelOfferRestsThirtySecondsAfterUse) {
    SetWallet(0, 0);
    const std::string ad = kRow + "/ADButton";
    ASSERT_TRUE(Active(ad)) << "offered while the next level is out of reach";
    Click(ad);
    Seconds(0.3f); // the video's answer comes a moment after it ends
    EXPECT_EQ(Car().LV(), 1);
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_FALSE(Active(ad));
    // With the wait above this is about 29.3 s after the click, and the next wait makes it 30.8 s.
    // The checks hold whether the thirty seconds start at the click or at the video's answer up to
    // 0.3 s later.
    Seconds(29);
    EXPECT_FALSE(Active(ad));
    Seconds(1.5f);
    EXPECT_TRUE(Active(ad));
}

TEST_F(UpgradeTest, AWeaponLineAtItsTopLevelFlashesButChangesNothing) {
    WeaponItemModel& bomb = DataContral::CurrentWorld().EvolveSystem->Weapon1;
    bomb.SetLV(bomb.MaxLv());
    SetWallet(1e6f, 0);
    auto* line = UIRoot::Inst->node()->Find("WeaponPanel/Root/List/WeaponUnlockItem")->Get<WeaponUnlockItem>();
    // The level was set straight on the model, so the line is refreshed by hand before its nodes
    // are read.
    line->RefreshUI(nullptr);
    EXPECT_FALSE(Active("WeaponPanel/Root/List/WeaponUnlockItem/Upgrade"));
    EXPECT_TRUE(Active("WeaponPanel/Root/List/WeaponUnlockItem/Max"));
    // Called on the widget because the Upgrade node is hidden at the top level and Click rejects
    // hidden nodes.
    line->AddLV(true);
    EXPECT_EQ(bomb.LV(), bomb.MaxLv());
    EXPECT_FLOAT_EQ(Coins(), 1e6f);
    const gc::Node* panel = UIRoot::Inst->Get<WeaponPanel>()->node();
    bool flashed = false;
    for (std::size_t i = 0; i < panel->ChildCount(); ++i) flashed = flashed || panel->Child(i)->Name() == "Weapon_UP";
    EXPECT_TRUE(flashed);
}

// The advance row: its pips follow the level within the rank; capped in its rank it advances for
// diamonds, and short of them it says so and pays nothing.
TEST_F(UpgradeTest, TheAdvanceRowMovesACappedItemUpARankForDiamonds) {
    gc::Node* rowNode = gc::Resources::Instantiate("UI/Item/WeaponItemCom", Main().node());
    ASSERT_NE(rowNode, nullptr);
    auto* row = rowNode->Get<WeaponItemCom>();
    ASSERT_NE(row, nullptr);
    BaseItemModel& item = DataContral::EvolveSystem().Weapon1;
    row->Init(&item);
    // Counts the lit pips, which should equal the item's level within its current rank.
    auto lit = [&] {
        int n = 0;
        for (std::size_t i = 0; i < row->ListTra->ChildCount(); ++i) n += row->ListTra->Child(i)->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lit(), item.LocalLV());
    EXPECT_FALSE(row->AdvancedBtn->node()->ActiveSelf());
    item.Info->Lv = item.MaxLv(); // capped in rank 0
    row->RefreshUI(nullptr);
    ASSERT_TRUE(item.CanAdvanced());
    EXPECT_TRUE(row->AdvancedBtn->node()->ActiveSelf());
    const float price = item.AdvancedConsume();
    // A positive price makes the refusal below meaningful: price - 1 must be a real shortage.
    ASSERT_GT(price, 0);

    // Coins are zero in both attempts, so diamonds alone decide whether the advance succeeds.
    SetWallet(0, price - 1);
    row->AdvancedBtnCB();
    Frames(1);
    EXPECT_EQ(Tip(), "货币不足");
    EXPECT_EQ(item.Rank(), 0);
    EXPECT_FLOAT_EQ(Diamonds(), price - 1);

    SetWallet(0, price);
    row->AdvancedBtnCB();
    EXPECT_EQ(item.Rank(), 1);
    EXPECT_FLOAT_EQ(Diamonds(), 0);
    EXPECT_FALSE(row->AdvancedBtn->node()->ActiveSelf());
    // A count of pips cannot drop below zero, so a negative LocalLV is compared as 0.
    EXPECT_EQ(lit(), std::max(item.LocalLV(), 0));
}
