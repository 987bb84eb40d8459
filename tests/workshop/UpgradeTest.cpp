#include "WorkshopWorld.h"

#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "core/SceneExtension.h"
#include "ui/panels/AdvancedPanel.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/NoCoinPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/WeaponPanel.h"

namespace {

const std::string kRow = "WeaponPanel/Root/Upgrade/CarItemCom";

gc::Color NumColor(const std::string& path) {
    return UIRoot::Inst->node()->Find(path)->Get<gc::Text>()->GetColor();
}

} // namespace

class UpgradeTest : public WorkshopWorld {
protected:
    void SetUp() override {
        WorkshopWorld::SetUp();
        Main().Bottom->BtnClick<WeaponPanel>();
        Seconds(0.6f);
        ASSERT_TRUE(IsOpen("WeaponPanel"));
    }
    WeaponItemModel& Car() const { return DataContral::CurrentWorld().EvolveSystem->Car; }
};

TEST_F(UpgradeTest, ATapOnTheRowPaysOnlyWhatTheWalletHolds) {
    const float price = Car().Consume();
    struct Case {
        float coins;
        int levels;
        bool offer;
    };
    for (const Case c : {Case{price, 1, false}, Case{price - 1, 0, true}}) {
        SetWallet(c.coins, 0);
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
    const gc::Vec2 at = UIRoot::Inst->node()->Find(kRow + "/Image")->Get<gc::RectTransform>()->ScreenCenter();
    gc::Input::Push({gc::PointerEvent::Type::Down, at});
    Seconds(1.9f);
    EXPECT_EQ(Car().LV(), 0);
    Seconds(1.0f);
    const int afterThree = Car().LV();
    EXPECT_GE(afterThree, 3) << "repeats every 0.15 s and faster";
    gc::Input::Push({gc::PointerEvent::Type::Up, at});
    Frames(2);
    const int released = Car().LV();
    Seconds(1.0f);
    EXPECT_EQ(Car().LV(), released) << "letting go stops the repeats";
}

TEST_F(UpgradeTest, PriceTurnsRedBelowItsCurrencyOnly) {
    const std::string num = "WeaponPanel/Root/Upgrade/Buy/Num";
    const float price = Car().AdvancedConsume();
    SetWallet(price, 0);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 1, 1, 1}));
    SetWallet(price - 1, 0);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 0, 0, 1}));
    SetWallet(price - 1, 5000);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 0, 0, 1}));
    SetWallet(price, 5000);
    EXPECT_EQ(NumColor(num), (gc::Color{1, 1, 1, 1}));
}

TEST_F(UpgradeTest, AdvancingTheCarLocksTheLaggingWeaponsUntilUnlocked) {
    WorldModel& world = DataContral::CurrentWorld();
    const float price = Car().AdvancedConsume();
    SetWallet(price, 0);
    Click("WeaponPanel/Root/Upgrade/Buy");
    EXPECT_EQ(world.CurrentWeaponRank(), 1);
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_TRUE(IsOpen("AdvancedPanel"));
    Seconds(1.0f);
    EXPECT_EQ(UIRoot::Inst->node()->Find("AdvancedPanel/Root/List")->ChildCount(), 3u);
    UIRoot::Inst->Close<AdvancedPanel>();

    const std::string line = "WeaponPanel/Root/List/WeaponUnlockItem1";
    ASSERT_TRUE(Active(line + "/Lock"));
    const float unlock = world.EvolveSystem->Weapon2.AdvancedConsume();
    EXPECT_EQ(UIRoot::Inst->node()->Find(line + "/Lock/Unlock/Num")->Get<gc::Text>()->GetText(),
              SceneExtension::ToNumString(unlock, 0));
    SetWallet(unlock, 0);
    Click(line + "/Lock/Unlock");
    EXPECT_EQ(world.GetWeaponRank(WeaponType::Flamethrower), 1);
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
    Seconds(29);
    EXPECT_FALSE(Active(ad));
    Seconds(1.5f);
    EXPECT_TRUE(Active(ad));
}
