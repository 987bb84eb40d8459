#include "WorkshopWorld.h"

#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Node.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/ResourcesItemPanel.h"
#include "ui/panels/ShopPanel.h"

namespace {

class ShopTest : public WorkshopWorld {
protected:
    void OpenShop() {
        Click("MainPanel/Root/Top/Shop");
        Seconds(0.6f);
        ASSERT_TRUE(IsOpen("ShopPanel"));
    }
    static std::string TextAt(const std::string& path) {
        return UIRoot::Inst->node()->Find(path)->Get<gc::Text>()->GetText();
    }
    static EquipModel& Equip() { return *DataContral::Equip(); }
};

// The free-resources offer: the day's first video pays double, the next ones the configured
// amount; the three free uses are shared by both currencies, and a spent day locks the offer.
// A video that is not watched pays nothing and uses nothing.
TEST_F(ShopTest, TheFreeResourcesOfferPaysDoubleFirstAndLocksWhenTheDayIsSpent) {
    SetWallet(0, 0);
    OpenShop();
    Click("ShopPanel/Root/BtnList/Resource");
    const int coins = DataContral::Shop()->GetRewardNum(CurrencyType::Coin);
    const int diamonds = DataContral::Shop()->GetRewardNum(CurrencyType::Diamond);
    ASSERT_GT(coins, 0);
    ASSERT_GT(diamonds, 0);
    EXPECT_EQ(TextAt("ShopPanel/Root/ResourcesRoot/Coin/Free"), "今日免费 3/3");

    gc::Settings::Set("ads.mode", "never");
    Click("ShopPanel/Root/ResourcesRoot/Coin/Get");
    Click("ResourcesItemPanel/Root/ADButton");
    Seconds(1.5f);
    EXPECT_TRUE(IsOpen("ResourcesItemPanel"));
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_EQ(TextAt("ResourcesItemPanel/Root/ADButton/ADScale"), "3/3");
    Click("ResourcesItemPanel/Root/Close");
    gc::Settings::Set("ads.mode", "ready");

    struct Use {
        const char* offer;
        bool doubled;
        float coinsAfter, diamondsAfter;
        const char* leftAfter;
    };
    const Use uses[] = {{"Coin", true, 2.0f * coins, 0, "今日免费 2/3"},
                        {"Diamond", false, 2.0f * coins, static_cast<float>(diamonds), "今日免费 1/3"},
                        {"Coin", false, 3.0f * coins, static_cast<float>(diamonds), "今日免费 0/3"}};
    for (const Use& use : uses) {
        Click(std::string("ShopPanel/Root/ResourcesRoot/") + use.offer + "/Get");
        ASSERT_TRUE(IsOpen("ResourcesItemPanel"));
        EXPECT_EQ(Active("ResourcesItemPanel/Root/Num/DoubleIcon"), use.doubled) << use.leftAfter;
        Click("ResourcesItemPanel/Root/ADButton");
        Seconds(1.5f);
        EXPECT_FALSE(IsOpen("ResourcesItemPanel"));
        EXPECT_FLOAT_EQ(Coins(), use.coinsAfter) << use.leftAfter;
        EXPECT_FLOAT_EQ(Diamonds(), use.diamondsAfter) << use.leftAfter;
        EXPECT_EQ(TextAt("ShopPanel/Root/ResourcesRoot/Coin/Free"), use.leftAfter);
    }
    // Spent: the shop's buttons no longer open it, and an offer opened anyway is locked.
    UIRoot::Inst->Add<ResourcesItemPanel>()->Init(1);
    Frames(1);
    EXPECT_TRUE(Active("ResourcesItemPanel/Root/Lock"));
    EXPECT_EQ(TextAt("ResourcesItemPanel/Root/ADButton/ADScale"), "0/3");
    UIRoot::Inst->Get<ResourcesItemPanel>()->ADButtonBtnCB();
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Diamonds(), static_cast<float>(diamonds));
    // The count outlives a restart on the same day; a new day gives the uses back.
    UIRoot::Inst->Close<ResourcesItemPanel>();
    ResetData();
    ASSERT_TRUE(DataContral::LoadData([] {}));
    EXPECT_FALSE(DataContral::Shop()->CanShowResources(CurrencyType::Diamond));
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_TRUE(DataContral::Shop()->CanShowResources(CurrencyType::Diamond));
}

// The equipment tab makes the first offer when it opens; a tap takes a tile's cards into its
// item at once, greys the tile and leaves the others; a paid new offer costs more the fewer
// offers are left, and short of diamonds nothing is paid or drawn.
TEST_F(ShopTest, TheCardOfferIsTakenByTapAndRenewedForDiamonds) {
    SetWallet(0, 1000);
    ASSERT_TRUE(Equip().CurrentSelectEquip().empty());
    OpenShop();
    ASSERT_EQ(Equip().CurrentSelectEquip().size(), 3u);
    EquipItemModel* first = Equip().CurrentSelectEquip()[0];
    const int cards = Equip().CurrentCardNum()[0];
    const int lvBefore = first->LV();
    EXPECT_EQ(TextAt("ShopPanel/Root/EquipRoot/List/CardItem/CardNum"), "x " + std::to_string(cards));
    EXPECT_EQ(ShopPanel::RefreshPrice(), Const::RefreshCardConsume[0]);

    Click("ShopPanel/Root/EquipRoot/List/CardItem");
    EXPECT_EQ(first->LV(), lvBefore + cards); // all at once, while the count runs down
    const CardItemModel& level = DataContral::Shop()->Card;
    EXPECT_EQ(DataContral::Shop()->CardOpenNum(), cards); // the cards raise the shop's card level
    EXPECT_EQ(level.LV(), cards);
    EXPECT_EQ(TextAt("ShopPanel/Root/EquipRoot/Level"),
              "补给等级 " + std::to_string(level.Rank() + 1) + "（" + level.ScaleStr() + "）");
    EXPECT_EQ(Equip().CurrentCardNum()[0], 0);
    EXPECT_TRUE(Active("ShopPanel/Root/EquipRoot/List/CardItem/Check"));
    EXPECT_FALSE(Active("ShopPanel/Root/EquipRoot/List/CardItem1/Check"));
    Seconds(0.05f * cards + 0.2f);
    EXPECT_EQ(TextAt("ShopPanel/Root/EquipRoot/List/CardItem/CardNum"), "x 0");
    Click("ShopPanel/Root/EquipRoot/List/CardItem"); // taken: a second tap takes nothing more
    EXPECT_GE(first->LV(), lvBefore + cards);
    EXPECT_EQ(ShopPanel::RefreshPrice(), Const::RefreshCardConsume[1]);

    Click("ShopPanel/Root/EquipRoot/Refresh");
    EXPECT_FLOAT_EQ(Diamonds(), 1000.0f - Const::RefreshCardConsume[1]);
    EXPECT_EQ(Equip().EnableCardNum(), static_cast<int>(Equip().CurrentSelectEquip().size()));
    EXPECT_FALSE(Active("ShopPanel/Root/EquipRoot/List/CardItem/Check"));

    SetWallet(0, 10);
    const std::vector<EquipItemModel*> offer = Equip().CurrentSelectEquip();
    Click("ShopPanel/Root/EquipRoot/Refresh");
    EXPECT_EQ(Tip(), "货币不足");
    EXPECT_FLOAT_EQ(Diamonds(), 10);
    EXPECT_EQ(Equip().CurrentSelectEquip(), offer);

    // The offer, its cards and the items' levels outlive a restart.
    std::vector<int> ids, levels;
    for (const EquipItemModel* item : offer) ids.push_back(item->ID()), levels.push_back(item->LV());
    const std::vector<int> cardsLeft = Equip().CurrentCardNum();
    UIRoot::Inst->Close<ShopPanel>();
    ResetData();
    ASSERT_TRUE(DataContral::LoadData([] {}));
    ASSERT_EQ(Equip().CurrentSelectEquip().size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(Equip().CurrentSelectEquip()[i]->ID(), ids[i]);
        EXPECT_EQ(Equip().CurrentSelectEquip()[i]->LV(), levels[i]);
    }
    EXPECT_EQ(Equip().CurrentCardNum(), cardsLeft);
}

} // namespace
