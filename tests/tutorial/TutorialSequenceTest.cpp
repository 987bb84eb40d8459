// The sequences over the real board and workshop: the first one lets only the pointed gear reach
// the pointed seat, and a sequence asked for while another runs is dropped.
#include "board/BoardWorld.h"
#include "workshop/WorkshopWorld.h"

#include "board/BaseGear.h"
#include "battle/GameControl.h"
#include "platform/Collider2D.h"
#include "core/DataContral.h"
#include "core/save/PlayerInfo.h"
#include "platform/Button.h"
#include "tutorial/ClickTutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/NewFightPanel.h"

namespace {

class FirstSequenceTest : public BoardWorld {
protected:
    void SetUp() override {
        keepTutorial = true;
        BoardWorld::SetUp();
    }
    TutorialPanel& Panel() const { return *UIRoot::Inst->Get<TutorialPanel>(); }
};

// Sequence 1 over the first offer (drone, level-1, level-1): only seat 8 takes the drone, a drop
// elsewhere sends it back and the step goes on; the held-back gears do not lift at all.
TEST_F(FirstSequenceTest, OnlySeatEightTakesTheDroneAndAWrongDropReturnsIt) {
    ASSERT_TRUE(TutorialManager::IsShowTutorial());
    BaseGear* drone = Ready(0)->Gear.Get();
    BaseGear* held = Ready(1)->Gear.Get();
    ASSERT_EQ(drone->CreatID(), 402);
    struct Case {
        const char* name;
        BaseSeat* from;
        int to;
    };
    const Case refused[] = {{"the drone beside the main gear elsewhere", Ready(0), 12},
                            {"the drone on the seat the next step wants", Ready(0), 9},
                            {"a held-back gear onto seat 8", Ready(1), 8}};
    for (const Case& c : refused) {
        Drag(c.from, Seat(c.to));
        EXPECT_EQ(drone->CurrentSeat.Get(), Ready(0)) << c.name;
        EXPECT_EQ(held->CurrentSeat.Get(), Ready(1)) << c.name;
        EXPECT_FALSE(GearOn(c.to)) << c.name;
        EXPECT_EQ(Panel().index, 0) << c.name;
    }
    Drag(Ready(0), Seat(8));
    EXPECT_EQ(GearOn(8), drone);
    EXPECT_EQ(Panel().index, 1); // the step ended on the drone's entry
    EXPECT_FALSE(drone->canMove); // and locked it, without a lock icon
    EXPECT_FALSE(drone->NoMoveIconTra->ActiveSelf());
}

// Sequence 3 over the board the first two left (drone on 8 and bomb on 12 locked, the merged
// level-2 gear on 9) and the third offer (bomber, ×2, level-1): after its two drags every seat and
// every gear can be reached again and gears 1 to 6 move.
TEST_F(FirstSequenceTest, AfterTheThirdSequenceEverySeatAndGearIsFree) {
    TutorialManager::Abort();
    ClearBoard();
    Place(402, 8)->SetMoveState(false, false);
    Place(102, 9);
    Place(401, 12)->SetMoveState(false, false);
    GearControl& board = Board();
    board.CreatFuncGear(DataContral::ExcleData().GetGearCreatData(301), board.GetFuncData(601))->EnterSeat(Ready(0), true);
    Offer(202, 1);
    Offer(101, 2);
    SetCoins(100);
    ASSERT_EQ(board.AllGearList.size(), 7u);
    GameControl::Inst->HouseIndex = 2;
    TutorialManager::ShowNewTutorial_3();
    ASSERT_TRUE(TutorialManager::IsShowTutorial());
    EXPECT_FALSE(Seat(16)->Collider->enabled()); // only seat 15 takes the first drag
    Drag(Ready(0), Seat(15));
    Drag(Ready(1), Seat(14));
    Frames(1);
    ASSERT_EQ(Panel().index, 2); // at the fight button's click
    EXPECT_EQ(GearOn(15)->CreatID(), 301);
    EXPECT_EQ(GearOn(14)->CreatID(), 202);
    for (const auto& seat : board.AllSeatList) EXPECT_TRUE(seat->Collider->enabled()) << seat->ID;
    for (std::size_t k = 1; k < board.AllGearList.size(); ++k) {
        const BaseGear* gear = board.AllGearList[k].Get();
        EXPECT_TRUE(gear->Collider->enabled()) << k;
        EXPECT_TRUE(gear->canMove) << k;
    }
}

class DroppedSequenceTest : public WorkshopWorld {};

// The car sequence runs; the new fight gears' announcement asks for the fight-gear sequence: it is
// dropped, not queued, and the flag the announcement cleared stays cleared.
TEST_F(DroppedSequenceTest, ASequenceAskedForWhileAnotherRunsIsDroppedAndItsFlagStaysCleared) {
    ASSERT_TRUE(DataContral::playerData->ShowWeaponTutorial);
    TutorialManager::ShowCarTutorial();
    ASSERT_TRUE(TutorialManager::IsShowTutorial());
    TutorialPanel* panel = UIRoot::Inst->Get<TutorialPanel>();
    const auto* step = dynamic_cast<const ClickTutorial*>(panel->currentTutorial);
    ASSERT_TRUE(step);
    gc::Node* workshopButton = Main().Bottom->WorkShopBtn->node();
    EXPECT_EQ(step->ClickTarget.Get(), workshopButton);

    UIRoot::Inst->Add<NewFightPanel>();
    EXPECT_FALSE(DataContral::playerData->ShowWeaponTutorial);
    EXPECT_TRUE(Logged("ShowWeaponTutorial dropped"));
    EXPECT_EQ(UIRoot::Inst->Get<TutorialPanel>(), panel);
    EXPECT_EQ(panel->currentTutorial, step);
    EXPECT_EQ(step->ClickTarget.Get(), workshopButton);
}

} // namespace
