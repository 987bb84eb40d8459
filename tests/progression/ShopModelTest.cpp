// The shop's daily counters and card-draw level, and the card level's rank walk.
#include "ComponentWorld.h"
#include "FakeClock.h"
#include "core/Analytics.h"
#include "core/Const.h"
#include "progression/ShopModel.h"

#include <numeric>

namespace {

// Swaps the global analytics sender for one that notes each report as "name number", so tests can
// compare what was sent.
class ShopModelTest : public ComponentWorld {
protected:
    void SetUp() override {
        ComponentWorld::SetUp();
        sender = Analytics::Send;
        Analytics::Send = [this](const std::string& name, const std::map<std::string, int>& params) {
            sent.push_back(name + " " + std::to_string(params.at("number")));
        };
    }
    void TearDown() override {
        // The replacement captures this fixture, so the saved sender has to be back before the
        // fixture is gone.
        Analytics::Send = sender;
        ComponentWorld::TearDown();
    }
    // Card ranks of MaxExp 5 and 10: caps 5 and 15.
    static void TwoCardRanks() {
        // Caps are running sums of MaxExp: 5 for rank 0, then 5 + 10 = 15 for rank 1. Leaving two
        // rows makes rank 1 the last.
        DataContral::m_data.m_CardProbabilityData.resize(2);
        DataContral::m_data.m_CardProbabilityData[0].MaxExp = 5;
        DataContral::m_data.m_CardProbabilityData[1].MaxExp = 10;
    }

    std::vector<std::string> sent;
    Analytics::Sender sender;
};

TEST_F(ShopModelTest, CardLevelFillsARankThenMovesOnAndStopsAtTheLastCap) {
    TwoCardRanks();
    struct Case {
        int draws, lv, rank;
        std::vector<std::string> sent;
        bool full;
    };
    // The fifth draw reaches the first cap, moves the rank on at once and reports it; the sixth
    // simply continues in rank 1. At 15 the last rank is full without another report, and draws 16
    // to 40 are dropped.
    const Case cases[] = {
        {4, 4, 0, {}, false},
        {5, 5, 1, {"card 1"}, false},
        {6, 6, 1, {"card 1"}, false},
        {15, 15, 1, {"card 1"}, true},
        {40, 15, 1, {"card 1"}, true}, // the last rank only fills up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        sent.clear();
        BaseItemInfo info;
        CardItemModel card;
        card.Init(&info);
        for (int i = 0; i < c.draws; ++i) card.AddLV();
        EXPECT_EQ(card.LV(), c.lv);
        EXPECT_EQ(card.Rank(), c.rank);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(card.IsFull(), c.full);
        // An advance is still to come while a later rank exists, which with two ranks means at
        // rank 0.
        EXPECT_EQ(card.NeedAdvanced(), c.rank == 0);
    }
    BaseItemInfo info;
    info.Lv = 9;
    info.Rank = 1;
    CardItemModel card;
    card.Init(&info);
    // Progress is counted within the rank: level 9 less the 5 of rank 0 leaves 4 of this rank's
    // 10.
    EXPECT_EQ(card.ScaleStr(), "4/10");
    EXPECT_FLOAT_EQ(card.Progress(), 0.4f);
}

TEST_F(ShopModelTest, WeightsAreTheChancesTimesTenThousand) {
    ShopInfo info;
    ShopModel shop;
    shop.Init(&info);
    ASSERT_EQ(shop.Weights.size(), DataContral::ExcleData().m_CardProbabilityData.size());
    for (const auto& weights : shop.Weights) // every level's chances add up to 1
        EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 10000);

    // A second shop is initialised after these edits so that its weights are worked out from the
    // changed rows.
    DataContral::m_data.m_CardProbabilityData[0].Value1 = 0.35f;
    DataContral::m_data.m_CardProbabilityData[1].Value0 = 0.07f;
    ShopInfo other;
    ShopModel changed;
    changed.Init(&other);
    // 0.35f is stored slightly below 0.35, yet the weight has to come out as 3500 and not as 3499.
    EXPECT_EQ(changed.Weights[0][1], 3500);
    EXPECT_EQ(changed.Weights[1][0], 700);
    EXPECT_EQ(changed.Weight()[1], 3500); // card rank 0
    // The rank is changed in the record alone, without a new Init, so Weight has to read it from
    // there at each call.
    other.Card.Rank = 1;
    EXPECT_EQ(changed.Weight()[0], 700);
    other.Card.Rank = 99; // a damaged save reads as the last level
    // Comparing the data pointers proves that the last list itself is returned, not an equal copy.
    EXPECT_EQ(changed.Weight().data(), changed.Weights.back().data());
}

TEST_F(ShopModelTest, CardsOpenedRaiseTheLevelOncePerCardAndAnnounceOnce) {
    TwoCardRanks();
    Record(Events::OnExtractCard, "extract");
    ShopInfo info;
    ShopModel shop;
    shop.Init(&info);
    // Two calls of three cards give six levels. The cap of 5 is crossed during the second call, so
    // there is one rank report, while the extract event comes once per call.
    shop.AddCardNum(3);
    shop.AddCardNum(3);
    EXPECT_EQ(shop.CardOpenNum(), 6);
    EXPECT_EQ(shop.Card.LV(), 6);
    EXPECT_EQ(shop.Card.Rank(), 1);
    EXPECT_EQ(raised, (std::vector<std::string>{"extract", "extract"}));
    EXPECT_EQ(sent, std::vector<std::string>{"card 1"});
    shop.GetCardReward();
    EXPECT_EQ(info.CardOpenNum, 0);
    EXPECT_EQ(info.Card.Lv, 6); // the level stays
}

TEST_F(ShopModelTest, DailyCountersStartAtZeroAndResetOnANewDay) {
    FakeClock clock;
    auto gameInfo = std::make_shared<GameInfo>();
    DataContral::Game = std::make_unique<GameModel>(gameInfo); // the first start ever is a new day
    ASSERT_TRUE(DataContral::Game->IsNewDay());
    ShopInfo info;
    // A counter left from an earlier day, which Init must clear because the game reports a new
    // day.
    info.UseNum = {{Const::Shop_DayFree, 2}};
    {
        ShopModel shop;
        shop.Init(&info);
        EXPECT_TRUE(info.UseNum.empty());
        EXPECT_EQ(shop.GetUseNum("never used"), 0);
        // Reading an unknown counter also creates its entry in the record, with the value 0.
        EXPECT_EQ(info.UseNum.count("never used"), 1u);
        shop.AddUseNum("");
        shop.AddUseNum("");
        shop.AddUseNum("fresh");
        EXPECT_EQ(shop.GetUseNum(""), 2);
        EXPECT_EQ(shop.GetUseNum("fresh"), 1);
    }
    // Later the same day the counters stay, until midnight passes while the game runs.
    clock.Advance(60);
    // A second start over the same game record, one minute later, finds the day already noted and
    // is not new.
    DataContral::Game = std::make_unique<GameModel>(gameInfo);
    ASSERT_FALSE(DataContral::Game->IsNewDay());
    ShopModel shop;
    shop.Init(&info);
    EXPECT_EQ(shop.GetUseNum(""), 2);
    // A full day ahead lands on another date whatever the starting hour. ChackDay notices it, and
    // the running shop clears its counters without a new Init.
    clock.Advance(24 * 3600);
    DataContral::Game->ChackDay();
    EXPECT_EQ(shop.GetUseNum(""), 0);
    // With nothing used since the reset, the whole daily allowance of 3 is left.
    EXPECT_EQ(shop.GetDayFreeNum(CurrencyType::Coin), 3);
}

TEST_F(ShopModelTest, ADestroyedShopNoLongerListens) {
    ShopInfo info;
    info.UseNum = {{"x", 1}};
    {
        ShopModel shop;
        shop.Init(&info);
    }
    EvtDispatcher::Trigger(Events::OnNewDay);
    // The record outlives the shop. A listener left behind would have cleared this entry, and at()
    // would then throw.
    EXPECT_EQ(info.UseNum.at("x"), 1);
}

} // namespace
