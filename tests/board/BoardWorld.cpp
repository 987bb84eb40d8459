/*
 * Boots the main scene over the loaded tables, runs frames until the first assembly panel stands,
 * and then lets tests fill the board. SetUp has to succeed before a helper is used, because they
 * reach the board and the fight panel through static instances. Place and Offer seat a gear
 * directly, while Drag goes through the board's finger handlers.
 */
#include "BoardWorld.h"

#include "core/DataContral.h"
#include "platform/View.h"
#include "progression/PlayerModel.h"
#include "platform/Button.h"
#include "services/SDKManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"

void BoardWorld::SetUp() {
    SaveWorld::SetUp();
    ASSERT_TRUE(DataContral::LoadData([] {})) << DataContral::LoadError();
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    gc::Node::Create("SDKManager")->Add<SDKManager>()->Init();
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("MainScene"));
    scenes.ApplyPendingLoad();
    // The board's layout, then the level's first assembly (a second after the start and the
    // cover's slide).
    for (int i = 0; i < 300 && !UIRoot::Inst->Get<AssemblePanel>(); ++i) Frames(1);
    ASSERT_TRUE(UIRoot::Inst->Get<AssemblePanel>());
    ASSERT_TRUE(GearControl::Inst);
    ASSERT_TRUE(FightPanel::Current());
    if (!keepTutorial) SetAsideTutorial();
}

void BoardWorld::SetAsideTutorial() {
    TutorialManager::Abort();
    Board().SetAllSeatState(true, {});
    Board().SetAllGearState(true, {});
    AssemblePanel* assembly = UIRoot::Inst->Get<AssemblePanel>();
    for (gc::Button* b : {assembly->CleanBtn.Get(), assembly->RefreshBtn.Get(), assembly->FightBtn.Get()})
        if (b) b->node()->SetActive(true);
    assembly->RefreshAllBtn();
}

void BoardWorld::TearDown() {
    SaveWorld::TearDown();
    // The player data is static and would outlive the fixture, so it is dropped once the base has
    // torn down.
    DataContral::Player.reset();
}

BaseGear* BoardWorld::Place(int creatId, int seatId) {
    BaseGear* gear = Board().CreatGear(creatId);
    EXPECT_TRUE(gear) << creatId;
    // EXPECT_TRUE does not stop the helper, so an unknown id skips the seating and returns null to
    // the test.
    if (gear) gear->EnterSeat(Seat(seatId), true);
    return gear;
}

BaseGear* BoardWorld::Offer(int creatId, std::size_t i, bool needAD) {
    BaseGear* gear = Board().CreatGear(creatId);
    EXPECT_TRUE(gear) << creatId;
    Ready(i)->IsNeedAD = needAD;
    if (gear) gear->EnterSeat(Ready(i), true);
    return gear;
}

void BoardWorld::Drag(const BaseSeat* from, const BaseSeat* to) {
    const gc::Vec2 a = gc::View::WorldToReference(from->Pos());
    const gc::Vec2 b = gc::View::WorldToReference(to->Pos());
    Board().OnFingerDown(a);
    // Swipes to the midpoint first: from x 100 to x 300 the finger reports 200, then 300, and
    // lifts there.
    Board().On_Swipe(a + (b - a) * 0.5f);
    Board().On_Swipe(b);
    Board().OnFingerUp(b);
    Frames(40);
}

int BoardWorld::Coins() const { return FightPanel::Current()->Coin; }

// SetCoin takes a change, not a total: with 30 coins, asking for 100 passes 70.
void BoardWorld::SetCoins(int coins) const { FightPanel::Current()->SetCoin(coins - Coins()); }

void BoardWorld::ClearBoard() {
    Board().CleanReadySeat();
    for (const auto& seat : Board().AllSeatList)
        if (BaseGear* g = seat->Gear.Get(); g && g->GearType() != BaseGearType::Main) {
            g->ExitSeat();
            g->DestroySelf();
        }
    Frames(1);
}
