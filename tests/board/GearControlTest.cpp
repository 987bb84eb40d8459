/*
 * Checks the rules by which the board offers gears on its ready seats and by which placed gears
 * act on each other. Tests of the random draw rewrite the shared creation table first, through
 * OnlyOffer and Row, and then either count many draws or refresh the ready seats once. The other
 * tests put gears on numbered seats, drag them, or step frames, and read the resulting speed, tip,
 * collider or main gear state. Seats run in rows of five with the main gear on 7, so 6 and 8 are
 * beside it.
 */
#include "BoardWorld.h"

#include "battle/GameControl.h"
#include "board/FuncGear.h"
#include "board/LevelGear.h"
#include "board/MainGear.h"
#include "board/MultipleGear.h"
#include "core/DataContral.h"
#include "platform/Collider2D.h"
#include "platform/Text.h"
#include "platform/WorldText.h"
#include "progression/PlayerModel.h"

#include <map>

namespace {

class GearControlTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        ClearBoard();
    }
    // Only the listed rows may be offered, with these weights; every limit is lifted.
    static void OnlyOffer(const std::map<int, int>& weights) {
        // The rows are edited in place in the table that CreatRandomGear draws from, so this has
        // to run before any draw or refresh it is meant to steer. A row missing from the map gets
        // weight 0.
        for (GearCreatData& row : DataContral::ExcleData().m_GearCreatData) {
            const auto it = weights.find(row.ID);
            row.NormalWeight = row.HighWeight = it == weights.end() ? 0.f : static_cast<float>(it->second);
            row.MaxNum = 1000;
        }
    }
    // How often each creation id comes up in n offers (each offer is thrown away again).
    std::map<int, int> Draw(int n) {
        std::map<int, int> seen;
        for (int i = 0; i < n; ++i) {
            // Each gear is destroyed before the next draw, so the offers don't pile up and count
            // against their own row's MaxNum. A draw that gives no gear is skipped, which means
            // the counts can add up to less than n.
            BaseGear* g = Board().CreatRandomGear(true);
            if (!g) continue;
            ++seen[g->CreatID()];
            g->DestroySelf();
        }
        return seen;
    }
    // Gives write access to the table's own row, so a change lasts beyond the call. The id must
    // exist, because the lookup result is dereferenced unchecked.
    static GearCreatData& Row(int id) { return *const_cast<GearCreatData*>(DataContral::ExcleData().GetGearCreatData(id)); }
};

} // namespace

TEST_F(GearControlTest, ARowAtItsMaxNumIsNotOfferedUntilOneGoes) {
    OnlyOffer({{101, 1}, {102, 1}});
    Row(102).MaxNum = 1;
    // Two rows of equal weight make 200 draws without a single 102 practically impossible, so a
    // zero further down can only come from the limit.
    EXPECT_GT(Draw(200)[102], 0);
    BaseGear* one = Place(102, 12); // on the board; a ready-seat gear counts the same
    EXPECT_EQ(Draw(200)[102], 0);
    one->ExitSeat();
    one->DestroySelf();
    EXPECT_GT(Draw(200)[102], 0);
}

TEST_F(GearControlTest, FightGearSlotsShareFourTimesTheWeightAmongTheEquipped) {
    OnlyOffer({{101, 10}, {301, 10}, {302, 10}, {303, 10}, {304, 10}});
    WorldModel& world = DataContral::CurrentWorld();
    for (FightGearModel& slot : world.FightGears) slot.EquipGear(0, false);
    auto none = Draw(300);
    // All 300 draws must also have produced a gear, since Draw leaves out empty ones.
    EXPECT_EQ(none[101], 300); // no fight gear: the slot rows are never offered
    world.FightGears[0].EquipGear(1, false);
    world.FightGears[2].EquipGear(2, false);
    ASSERT_EQ(world.GetFightGearNum(), 2);
    // Slots 0 and 2 weigh 10 × 4 / 2 = 20 each against 10 for the level gear.
    auto two = Draw(2000);
    // Rows 301 to 304 stand for slots 0 to 3, so 302 and 304 belong to the two slots left empty.
    EXPECT_EQ(two[302] + two[304], 0);
    // The total weight is 20 + 20 + 10 = 50, hence shares of 0.4, 0.4 and 0.2. With 2000 draws the
    // standard deviation is about 0.011, so a tolerance of 0.04 leaves room for chance but still
    // tells the shares apart.
    EXPECT_NEAR(two[301] / 2000.0, 0.4, 0.04);
    EXPECT_NEAR(two[303] / 2000.0, 0.4, 0.04);
    EXPECT_NEAR(two[101] / 2000.0, 0.2, 0.04);
    BaseGear* slotGear = Board().CreatGear(303);
    ASSERT_TRUE(slotGear);
    // The row only names the slot; which function the gear has comes from what is equipped there,
    // here slot 2 for row 303.
    EXPECT_EQ(static_cast<FuncGear*>(slotGear)->FuncID(), world.FightGears[2].FuncID());
}

TEST_F(GearControlTest, GroupsChargeOnlyWithAMainGearAndMultiplyByTheSumOfTheirFactors) {
    // Around seat 8 (right of the main gear on 7): the drone, a level-1 gear on 9, ×1.5 on 13
    // and ×2 on 3.
    auto* drone = static_cast<FuncGear*>(Place(402, 8));
    auto* level = static_cast<LevelGear*>(Place(101, 9));
    auto* x15 = static_cast<MultipleGear*>(Place(201, 13));
    auto* x2 = static_cast<MultipleGear*>(Place(202, 3));
    const float base = drone->BaseSpeed();
    // The level gear's 0.025 is added before the multiplication, and the factors are summed, 1.5 +
    // 2 = 3.5, not multiplied to 3. A base of 0.1 would give 0.125 × 3.5 = 0.4375.
    EXPECT_FLOAT_EQ(drone->speed, (base + 0.025f) * 3.5f);
    EXPECT_TRUE(level->IsShow);
    EXPECT_TRUE(x15->IsShow && x2->IsShow);
    // The same group away from the main gear: no charge, and the helpers look inactive.
    Drag(Seat(8), Seat(19));
    EXPECT_FLOAT_EQ(drone->speed, 0);
    EXPECT_FALSE(level->IsShow);
    // Alone next to the main gear: its base speed times 1.
    Drag(Seat(19), Seat(6));
    EXPECT_FLOAT_EQ(drone->speed, base);
    EXPECT_TRUE(drone->SpeedTmp->node()->ActiveSelf());
}

TEST_F(GearControlTest, AtMostOneReadySeatPerRefreshNeedsAVideo) {
    // With the tutorial script and the fixed first offer both switched off, the refresh draws from
    // the table, where 101 is the only row left.
    DataContral::playerData->ShowNewTutorial = false;
    OnlyOffer({{101, 1}});
    Row(101).NormalAD = 1;
    Row(101).HighAD = 1;
    Board().IsFrist = false;
    Board().RefreshReadySeat();
    EXPECT_TRUE(Ready(0)->IsNeedAD);
    // All three seats draw the same row with the same AD values, so the two without a video show
    // the limit per refresh and not a difference between rows.
    EXPECT_FALSE(Ready(1)->IsNeedAD);
    EXPECT_FALSE(Ready(2)->IsNeedAD);
    Frames(1);
    EXPECT_TRUE(Ready(0)->UITip->Find("AD")->ActiveSelf());
    EXPECT_FALSE(Ready(0)->UITip->Find("Num")->ActiveSelf());
    EXPECT_EQ(Ready(1)->Gear->ConditionType, BaseConditionType::Coin);
}

TEST_F(GearControlTest, TheFirstRefreshOfASceneIsAFixedOffer) {
    DataContral::playerData->ShowNewTutorial = false;
    Board().IsFrist = true;
    Board().RefreshReadySeat();
    EXPECT_EQ(Ready(0)->Gear->CreatID(), 401);
    EXPECT_EQ(Ready(1)->Gear->CreatID(), 101);
    // The third seat only has to hold some gear; its id is not fixed by this test.
    EXPECT_TRUE(Ready(2)->Gear);
    // The refresh clears the flag itself, so the fixed offer comes once.
    EXPECT_FALSE(Board().IsFrist);
}

TEST_F(GearControlTest, ANewPlayersFourthHouseRepeatsItsScriptOnEveryRefresh) {
    // HouseIndex counts from 0, so 3 is the fourth house.
    GameControl::Inst->HouseIndex = 3;
    for (int refresh = 0; refresh < 2; ++refresh) {
        Board().RefreshReadySeat();
        auto* flame = dynamic_cast<FuncGear*>(Ready(0)->Gear.Get());
        ASSERT_TRUE(flame);
        // The function comes from the script while the creation id is that of the first slot's
        // row, so the two must be checked separately.
        EXPECT_EQ(flame->FuncID(), 608);
        EXPECT_EQ(flame->CreatID(), 301);
        EXPECT_TRUE(Ready(0)->UITip->Find("Try")->ActiveSelf());
        EXPECT_TRUE(Ready(1)->Gear && Ready(2)->Gear);
    }
    EXPECT_TRUE(DataContral::playerData->ShowNewTutorial);
    GameControl::Inst->HouseIndex = 4; // the script is over
    // The flag is cleared by the first refresh in a later house, not by the change of HouseIndex
    // alone.
    Board().RefreshReadySeat();
    EXPECT_FALSE(DataContral::playerData->ShowNewTutorial);
}

TEST_F(GearControlTest, PriceTurnsRedExactlyWhenTheCoinsFallShort) {
    BaseGear* gear = Offer(102, 1);
    auto* num = Ready(1)->UITip->Find("Num")->Get<gc::Text>();
    EXPECT_EQ(num->GetText(), std::to_string(gear->CreatCoin()));
    // No frame runs between setting the coins and reading the colour, so the tip must follow the
    // balance at once. A balance equal to the price is enough: for a price of 12, 12 coins show
    // white and 11 show red.
    SetCoins(gear->CreatCoin());
    EXPECT_EQ(num->GetColor(), (gc::Color{1, 1, 1, 1}));
    SetCoins(gear->CreatCoin() - 1);
    EXPECT_EQ(num->GetColor(), (gc::Color{1, 0, 0, 1}));
}

TEST_F(GearControlTest, PlaceAllFillsTheFirstEmptySeatsWithoutCharging) {
    SetCoins(0);
    // Ready seats 0, 1 and 2 get 101, 102 and 103, so the ids found on seats 1 to 3 also prove the
    // order of filling.
    for (std::size_t i = 0; i < 3; ++i) Offer(101 + static_cast<int>(i), i);
    Board().TryAddAllGear();
    Frames(20);
    EXPECT_EQ(GearOn(1)->CreatID(), 101);
    EXPECT_EQ(GearOn(2)->CreatID(), 102);
    EXPECT_EQ(GearOn(3)->CreatID(), 103);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GearControlTest, SeatMasksLeaveOnlyTheListedSeatsReachable) {
    const int only[] = {7};
    Board().SetAllSeatState(false, only);
    // The numbers given to SetAllSeatState are compared with positions in AllSeatList. They are
    // exceptions to the state passed first, and an empty list, as below, leaves none.
    for (std::size_t i = 0; i < Board().AllSeatList.size(); ++i)
        EXPECT_EQ(Board().AllSeatList[i]->Collider->enabled(), i == 7) << i;
    Board().SetAllSeatState(true, {});
    for (const auto& seat : Board().AllSeatList) EXPECT_TRUE(seat->Collider->enabled());
}

TEST_F(GearControlTest, TheMainGearDrivesEachSideOncePerTurnAndDipsOnlyWhenItDrives) {
    MainGear* main = Board().MainGearList.at(0).Get();
    BaseGear* left = Place(101, 6);
    // The sides come round every 0.6 s at 150°/s; wait for the Left side to come up and pass.
    for (int i = 0; i < 300 && main->PosFX != PosFXType::Left; ++i) Frames(1);
    ASSERT_EQ(main->PosFX, PosFXType::Left);
    for (int i = 0; i < 60 && main->PosFX == PosFXType::Left; ++i) Frames(1);
    EXPECT_TRUE(left->isTrigger);
    EXPECT_EQ(main->PosFX, PosFXType::Down);
    EXPECT_LT(main->RotateSpeed, MainGear::DefaultRotateSpeed);
    // A side without a neighbour passes without a dip, but the next side comes up.
    Frames(30);
    const int side = static_cast<int>(main->PosFX);
    ASSERT_NE(main->PosFX, PosFXType::Left);
    const float before = main->RotateSpeed;
    // Triggering by hand, with no frame in between, means any change of RotateSpeed could only
    // come from this call.
    main->TriggerGear();
    EXPECT_EQ(static_cast<int>(main->PosFX), (side + 1) % 4);
    EXPECT_FLOAT_EQ(main->RotateSpeed, before);
}

TEST_F(GearControlTest, SpeedBuffsMultiplyAndShareTheirKeys) {
    MainGear* main = Board().MainGearList.at(0).Get();
    Board().SetSpeedBuff("AccelerateBtnBuff", 2);
    Board().SetSpeedBuff("SpeedGearBuff2", 1.5f);
    EXPECT_FLOAT_EQ(main->SpeedMultiple, 3);
    EXPECT_TRUE(main->Trail->ActiveSelf());
    Board().SetSpeedBuff("SpeedGearBuff2", 1.5f); // same key again: still once
    EXPECT_FLOAT_EQ(main->SpeedMultiple, 3);
    // A value of 0 takes the key's factor out instead of multiplying by 0: 2 × 1.5 = 3 falls back
    // to 1.5.
    Board().SetSpeedBuff("AccelerateBtnBuff", 0);
    EXPECT_FLOAT_EQ(main->SpeedMultiple, 1.5f);
    EXPECT_FALSE(main->Trail->ActiveSelf());
}
