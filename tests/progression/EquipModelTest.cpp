// The equipment model: draw pools and grade weights, offers and their cards, the refresh timer,
// taking cards, new-marks and the red points.
#include "ComponentWorld.h"
#include "core/Const.h"
#include "platform/Random.h"
#include "progression/PlayerModel.h"
#include "progression/EquipModel.h"
#include "progression/RedPointNames.h"

#include <set>

namespace {

// Exercises the equipment model against a save record that each test prepares before Init, because
// Init builds the items, the draw pools and any saved offer from it. Draws take items from the
// pools by grade, an offer is a set of drawn items with card counts, and cards raise an item's
// level until it is full and leaves its pool. The tests read the model and the record side by
// side, since changes have to reach both. Draws use the shared random generator, so tests that
// depend on chance seed it first.
constexpr int kFullLevel = 275; // the sum of an item's card column

// Adds cleanup for the static state these tests touch and two helpers for steering and sampling
// the draws.
class EquipModelTest : public ComponentWorld {
protected:
    // The tutorial hook and the player are static and would leak into the next test. Both are
    // cleared before the base class drops the player record.
    void TearDown() override {
        EquipModel::IsTutorialShowing = nullptr;
        DataContral::Player.reset();
        ComponentWorld::TearDown();
    }
    // Makes every item of a grade (0 rare, 1 epic, 2 legendary) full in the record: they cannot
    // be drawn any more.
    static void FillGrade(EquipInfo& info, int grade) {
        // The index within a slot is the grade. Setting Lv alone is enough, as fullness goes by
        // cards and not by rank, but it has to happen before Init builds the pools.
        for (auto& [type, items] : info.EquipItems) items[static_cast<std::size_t>(grade)].Lv = kFullLevel;
    }
    // Samples the draw with -1, which asks for no particular grade, and returns the grades that
    // came up. Draws that find nothing give null and are skipped, so an empty set means nothing
    // could be drawn.
    static std::set<int> Grades(EquipModel& equip, int draws) {
        std::set<int> grades;
        for (int i = 0; i < draws; ++i)
            if (EquipItemModel* item = equip.GetRandomSkinShard(-1)) grades.insert(static_cast<int>(item->GradeType));
        return grades;
    }
};

TEST_F(EquipModelTest, ItemsAreBuiltPerSlotFromTheirRowsAndColumns) {
    EquipInfo info;
    EquipModel equip;
    equip.Init(&info);
    ASSERT_EQ(equip.EquipItems[EquipType::Clothing].size(), 3u);
    EquipItemModel& vest = *equip.EquipItems[EquipType::Clothing][0];
    // IDs are (slot + 1) * 100 + grade + 1: the rare item of the third slot is 301, the epic main
    // weapon 102.
    EXPECT_EQ(vest.ID(), 301);
    EXPECT_EQ(vest.equipType, EquipType::Clothing);
    EXPECT_EQ(equip.EquipDictionary.at(102)->GradeType, EquipGradeType::Epic);
    EXPECT_EQ(vest.MaxList.Values().front(), 0);
    EXPECT_EQ(vest.MaxList.Cap(2), 15); // 5 + 10 cards
    EXPECT_EQ(vest.MaxRank(), 11);
    EXPECT_FLOAT_EQ(vest.BaseValue(), 100); // not owned: the first value
    EXPECT_FLOAT_EQ(vest.GetBaseValue(3), 160);
    EXPECT_EQ(vest.Icon(), "Icon/EquipIcon/Vest");
    EXPECT_EQ(vest.AttributeInfo(1), "受到的伤害降低5%");
    EXPECT_EQ(vest.AttributeInfo(2), "");
    // The two items a new save owns: level 1, rank 1.
    EXPECT_EQ(equip.EquipDictionary.at(101)->Rank(), 1);
    EXPECT_FLOAT_EQ(equip.EquipDictionary.at(101)->BaseValue(), 20);
    EXPECT_EQ(equip.CurrentItem(EquipType::MainWeapon), equip.EquipDictionary.at(101));
    EXPECT_EQ(equip.CurrentItem(EquipType::Clothing), nullptr); // nothing selected
    // There is one pool per grade, and it holds one item from each of the three slots.
    for (const auto& pool : equip.ItemPool) EXPECT_EQ(pool.size(), 3u);
}

TEST_F(EquipModelTest, AFirstCardMakesTheItemOwnedAndACardLeftMakesItFull) {
    Record(Events::OnEquipValueChange, "value");
    EquipInfo info;
    // One card short of full, so the item still starts out in the legendary pool.
    info.EquipItems[EquipType::Clothing][2].Lv = kFullLevel - 1;
    info.EquipItems[EquipType::Clothing][2].Rank = 10;
    EquipModel equip;
    equip.Init(&info);
    EquipItemModel& helmet = *equip.EquipDictionary.at(302);
    helmet.AddLV();
    EXPECT_EQ(helmet.LV(), 1);
    EXPECT_EQ(helmet.Rank(), 1);
    // The event carries the item's ID and comes with the change from not owned to owned; the
    // second card below raises nothing.
    EXPECT_EQ(raised, std::vector<std::string>{"value 302"});
    helmet.AddLV();
    EXPECT_EQ(helmet.Rank(), 1); // further cards do not rank up by themselves
    EXPECT_EQ(raised.size(), 1u);

    EquipItemModel& armour = *equip.EquipDictionary.at(303);
    ASSERT_EQ(equip.ItemPool[2].size(), 3u);
    armour.AddLV();
    EXPECT_TRUE(armour.IsFull());
    EXPECT_EQ(equip.ItemPool[2].size(), 2u); // leaves the draw at once
}

TEST_F(EquipModelTest, DrawsFollowTheFirstDrawRuleAndTheGradesLeft) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        gc::Random::Seed(seed);
        EquipInfo fresh;
        EquipModel all;
        all.Init(&fresh);
        // The rule beats the requested grade: 2 is asked for, yet the rare 101 comes. The next
        // draw follows the request again.
        EXPECT_EQ(all.GetRandomSkinShard(2)->ID(), 101); // the very first draw, whatever is asked
        EXPECT_EQ(all.GetRandomSkinShard(2)->GradeType, EquipGradeType::Legendary);

        EquipInfo epicOnly;
        FillGrade(epicOnly, 0);
        FillGrade(epicOnly, 2);
        EquipModel epic;
        epic.Init(&epicOnly);
        // Item 101 is full here, so even the first draw of this save has to come from the epic
        // pool.
        EXPECT_EQ(Grades(epic, 100), std::set<int>{1});
        // A request for a grade whose pool is empty falls back to a grade that still has items.
        EXPECT_EQ(epic.GetRandomSkinShard(0)->GradeType, EquipGradeType::Epic); // an empty grade asked for

        EquipInfo noneLeft;
        for (int grade : {0, 1, 2}) FillGrade(noneLeft, grade);
        EquipModel none;
        none.Init(&noneLeft);
        // With the three pools empty there is nothing to fall back to, so callers have to expect
        // null.
        EXPECT_EQ(none.GetRandomSkinShard(-1), nullptr);
        none.GetSomeShard(3);
        EXPECT_TRUE(none.CurrentSelectEquip().empty());

        // The draws above with empty grades leave the grade weights as they were.
        EXPECT_EQ(Const::CardRefreshWeights, (std::array<int, 3>{450, 350, 200}));
        // The smallest weight is 200 out of 1000, about one draw in five, so 200 draws are ample
        // to meet each grade. The fixed seeds keep the result repeatable.
        EXPECT_EQ(Grades(all, 200), (std::set<int>{0, 1, 2}));
    }
}

TEST_F(EquipModelTest, AnOfferHoldsDistinctItemsWithCardsInTheirBandsAndIsSaved) {
    std::set<int> cardCounts;
    // 40 offers of three give 120 card counts, gathered in one set so that the range and the bands
    // can be checked together after the loop.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        gc::Random::Seed(seed);
        EquipInfo info;
        EquipModel equip;
        equip.Init(&info);
        equip.RefreshEquipCards();
        const auto& offer = equip.CurrentSelectEquip();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(offer[0]->ID(), 101); // the first draw of a new save
        // A set drops repeated pointers, so a size of 3 shows that no item was offered twice.
        EXPECT_EQ(std::set<EquipItemModel*>(offer.begin(), offer.end()).size(), 3u);
        for (std::size_t i = 0; i < offer.size(); ++i) {
            EXPECT_EQ(info.CurrentSelectEquip[i], offer[i]->ID());
            EXPECT_EQ(info.CurrentCardNum[i], equip.CurrentCardNum()[i]);
            cardCounts.insert(equip.CurrentCardNum()[i]);
        }
    }
    EXPECT_GE(*cardCounts.begin(), 6);
    EXPECT_LE(*cardCounts.rbegin(), 20);
    // Every band shows up: 6 to 10, 11 to 15, 16 to 20.
    EXPECT_LE(*cardCounts.begin(), 10);
    // The two iterators differ only if some count lies from 11 to 15. With just 10 and 16 in the
    // set, both would point at 16 and be equal.
    EXPECT_NE(cardCounts.lower_bound(11), cardCounts.upper_bound(15));
    EXPECT_GE(*cardCounts.rbegin(), 16);

    // The same seed makes the same offer.
    std::vector<int> ids[2];
    for (auto& run : ids) {
        // Seeding inside the loop starts both runs from the same random state; the save and the
        // model are new as well, so nothing carries over.
        gc::Random::Seed(99);
        EquipInfo info;
        EquipModel equip;
        equip.Init(&info);
        equip.RefreshEquipCards();
        equip.RefreshEquipCards();
        run = info.CurrentSelectEquip;
        // The card counts are appended to the IDs, so one comparison covers both halves of the
        // offer.
        run.insert(run.end(), info.CurrentCardNum.begin(), info.CurrentCardNum.end());
    }
    EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(EquipModelTest, AnOfferIsNoLargerThanThePoolsAndTheTutorialMakesItsOwn) {
    EquipInfo info;
    FillGrade(info, 0);
    FillGrade(info, 1);
    // Takes out 103 as well, which leaves two legendary items for an offer that normally has
    // three.
    info.EquipItems[EquipType::MainWeapon][2].Lv = kFullLevel;
    EquipModel equip;
    equip.Init(&info);
    Record(Events::OnEquipSleepOver, "sleep over");
    info.SleepTime = 500;
    equip.RefreshEquipCards();
    EXPECT_EQ(equip.CurrentSelectEquip().size(), 2u); // 203 and 303 are all that is left
    // A refresh restarts the countdown: the 500 seconds already counted are dropped and the event
    // tells listeners.
    EXPECT_EQ(info.SleepTime, 0);
    EXPECT_EQ(raised, std::vector<std::string>{"sleep over"});

    EquipModel::IsTutorialShowing = [] { return true; };
    equip.RefreshEquipCards();
    // The tutorial offer is fixed and ignores the pools: 101 and 102 are full in this save and are
    // offered all the same.
    EXPECT_EQ(info.CurrentSelectEquip, (std::vector<int>{101, 102, 203}));
    EXPECT_EQ(info.CurrentCardNum, (std::vector<int>{10, 11, 9}));
    EXPECT_EQ(equip.CurrentSelectEquip()[1], equip.EquipDictionary.at(102));
}

TEST_F(EquipModelTest, TheTimerCountsClockSecondsAndTimeAwayUnlessPaused) {
    EquipInfo info;
    EquipModel equip;
    equip.Init(&info);
    // The method gives the seconds left of 1800, while the field of the same name in the record
    // counts the seconds gone by.
    EXPECT_EQ(equip.SleepTime(), 1800);
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnOfflineBack, {37.9f});
    // One tick of the clock adds 1 and the time away adds 37, its fraction being cut off; 1800 -
    // 38 leaves 1762.
    EXPECT_EQ(info.SleepTime, 38);
    EXPECT_EQ(equip.SleepTime(), 1762);
    // While paused, neither the tick nor the time away may move the count.
    equip.SetTimeState(true);
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnOfflineBack, {100.0f});
    EXPECT_EQ(info.SleepTime, 38);
}

TEST_F(EquipModelTest, ASavedOfferComesBackAndTakenCardsAreZeroInMemoryAndSave) {
    EquipInfo info;
    // -1 marks a place without an item. It loads as null, so the places keep their positions and
    // still line up with the card counts.
    info.CurrentSelectEquip = {202, -1, 303};
    info.CurrentCardNum = {12, 0, 7};
    EquipModel equip;
    equip.Init(&info);
    EXPECT_EQ(equip.CurrentSelectEquip()[0], equip.EquipDictionary.at(202));
    EXPECT_EQ(equip.CurrentSelectEquip()[1], nullptr);
    // Counts the places that still have cards: 12 and 7, but not the 0.
    EXPECT_EQ(equip.EnableCardNum(), 2);
    equip.GetSelectEquipCards(2);
    // An index past the end has to leave both lists untouched.
    equip.GetSelectEquipCards(7); // no such offer
    EXPECT_EQ(equip.CurrentCardNum(), (std::vector<int>{12, 0, 0}));
    EXPECT_EQ(info.CurrentCardNum, (std::vector<int>{12, 0, 0}));
    EXPECT_EQ(equip.EnableCardNum(), 1);
}

TEST_F(EquipModelTest, DrawnCardsMarkNewItemsOnce) {
    EquipInfo info;
    info.GainTime = 1; // past the first-draw rule
    EquipModel equip;
    equip.Init(&info);
    std::vector<EquipItemModel*> newShard;
    const auto drawn = equip.GetSomeShard(30, newShard, 1);
    ASSERT_EQ(drawn.size(), 30u);
    int cards = 0;
    for (int id : {102, 202, 302}) cards += equip.EquipDictionary.at(id)->LV();
    // Each draw gives one card to an epic item, and none of these were owned before, so their
    // levels add up to the 30 draws.
    EXPECT_EQ(cards, 30);
    EXPECT_EQ(newShard.size(), 3u); // each epic item once

    const auto special = equip.GetSpecialShard(40, 2);
    EXPECT_EQ(special.size(), 40u);
    for (EquipType type : {EquipType::MainWeapon, EquipType::Tactical, EquipType::Clothing}) {
        // Turns the slot into the ID of its legendary item: for Tactical, (1 + 1) * 100 + 3 = 203.
        EXPECT_TRUE(equip.IsNew(type, (static_cast<int>(type) + 1) * 100 + 3));
        // 40 draws over three items must repeat, yet a repeated item is not listed a second time.
        EXPECT_EQ(info.NewEquip[type].size(), 1u);
    }
    equip.CleanNew(EquipType::Tactical);
    EXPECT_FALSE(equip.IsNew(EquipType::Tactical, 203));
}

TEST_F(EquipModelTest, SelectingAdvancingAndTheItemRedPoint) {
    Record(Events::OnCurrentEquipChange, "current");
    EquipInfo info;
    info.EquipItems[EquipType::Tactical][1] = {};
    info.EquipItems[EquipType::Tactical][1].Lv = 10;
    // Rank 1 needs 5 cards to move on and the item has 10, so it is ready to advance as soon as
    // the model is built.
    info.EquipItems[EquipType::Tactical][1].Rank = 1;
    DataContral::playerData->ShowEquipTutorial = true;
    EquipModel equip;
    equip.Init(&info);
    EquipItemModel& remote = *equip.EquipDictionary.at(202);
    EXPECT_TRUE(remote.CanAdvanced());
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt("Root|Equip|CanUp|202"), 0); // the tutorial is pending
    DataContral::playerData->ShowEquipTutorial = false;
    // The red point is worked out again explicitly here, now that the flag no longer holds it
    // back.
    remote.RefreshRedPoint();
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Equip), 1);

    EXPECT_TRUE(equip.HasCanAdvancedItem(EquipType::Tactical));
    equip.AdvancedAllItem(EquipType::Tactical);
    // Rank 2 is as far as 10 cards go: they pass the cap of 5 but not the next one of 15.
    EXPECT_EQ(remote.Rank(), 2);
    EXPECT_FALSE(equip.HasCanAdvancedItem(EquipType::Tactical)); // rank 2 needs 15 cards
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Equip), 0);
    // Local values are counted within the rank: 10 - 5 = 5 cards done out of 15 - 5 = 10.
    EXPECT_EQ(remote.LocalLV(), 5);
    EXPECT_EQ(remote.LocalMaxLV(), 10);

    equip.SelectEquip(remote);
    EXPECT_EQ(equip.CurrentIndex(EquipType::Tactical), 1);
    // A single entry also shows that neither Init nor the rank-up raised the event.
    EXPECT_EQ(raised, std::vector<std::string>{"current"});
}

// A paid refresh costs 100 diamonds while three offers are untaken, 150 with two and 200 with
// fewer; the red point shows when the player can pay it.
TEST_F(EquipModelTest, TheRefreshRedPointFollowsThePriceAndTheWallet) {
    DataContral::Player = std::make_shared<PlayerModel>(DataContral::playerData);
    DataContral::Player->Equip.reset(); // the models made here are the only ones to set the red point
    WorldModel& world = DataContral::CurrentWorld();
    struct Case {
        std::vector<int> cards;
        float diamonds;
        int redPoint;
    };
    // Each price is tried with exactly enough diamonds and with one too few; an empty offer costs
    // as much as one with nothing left.
    const Case cases[] = {
        {{8, 9, 10}, 100, 1}, {{8, 9, 10}, 99, 0}, {{8, 0, 10}, 149, 0}, {{8, 0, 10}, 150, 1},
        {{0, 0, 10}, 199, 0}, {{0, 0, 0}, 200, 1},  {{}, 199, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cards) + " " + std::to_string(c.diamonds));
        // SetCurrency adds its amount to the balance, so passing the negated balance brings it to
        // zero.
        world.SetCurrency(CurrencyType::Diamond, -world.GetCurrency(CurrencyType::Diamond));
        EquipInfo info;
        // The item does not matter for the price, so one ID fills the places; the list only has to
        // be as long as the card counts.
        info.CurrentSelectEquip.assign(c.cards.size(), 101);
        info.CurrentCardNum = c.cards;
        EquipModel equip;
        equip.Init(&info);
        // The wallet is filled after Init, so the red point has to react to the currency change
        // and not just to the building of the model.
        world.SetCurrency(CurrencyType::Diamond, c.diamonds); // the model follows the wallet
        EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Card_CanExtract), c.redPoint);
    }
    // Taking cards raises the price; while the equipment tutorial is pending there is no red point.
    EquipInfo info;
    info.CurrentSelectEquip = {101, 102, 103};
    info.CurrentCardNum = {8, 9, 10};
    EquipModel equip;
    equip.Init(&info);
    // Tops the balance up to 120, which covers the 100 for three untaken offers but not the 150
    // for two.
    world.SetCurrency(CurrencyType::Diamond, 120 - world.GetCurrency(CurrencyType::Diamond));
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Card), 1);
    equip.GetSelectEquipCards(0);
    // The wallet has not changed: taking the cards alone has to work out the red point again.
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Card), 0);
    DataContral::playerData->ShowEquipTutorial = true;
    // The balance is now 1120, enough for any of the prices, so only the pending tutorial can keep
    // the red point away.
    world.SetCurrency(CurrencyType::Diamond, 1000);
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Card), 0);
}

TEST_F(EquipModelTest, ASaveWithMoreItemsThanRowsBuildsWhatItCan) {
    EquipInfo info;
    // Five records against three rows: the two extra ones are left out with a log message, and the
    // rest of the slot is built as usual.
    info.EquipItems[EquipType::Clothing].resize(5);
    EquipModel equip;
    equip.Init(&info);
    EXPECT_EQ(equip.EquipItems[EquipType::Clothing].size(), 3u);
    EXPECT_TRUE(Logged("only 3 equipment rows"));
}

} // namespace
