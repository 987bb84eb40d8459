/*
 * Plays finger gestures on the board and checks where the gears end up: moved, swapped, merged,
 * sold, or back where they were. Most tests place or offer gears, drag one from seat to seat, and
 * then read the seats, coins and neighbours. Others send the finger events one by one, because
 * they depend on what happens between press and release or shortly after. Frames must pass between
 * two gestures, since the board ignores a press for 0.25 s after a lift, and a drop that needs a
 * video is only settled once the answer arrives.
 */
#include "BoardWorld.h"

#include "board/LevelGear.h"
#include "board/MainGear.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/View.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADVideoPanel.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"

namespace {

class GearDropTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        ClearBoard();
    }
};

// An empty seat counts as level 0, so a comparison on it fails with a message instead of reading
// through null.
int LevelOf(const BaseGear* gear) { return gear ? gear->GearLV() : 0; }

} // namespace

TEST_F(GearDropTest, TheLevelStartsWithItsLayoutAndTheScriptedFirstOffer) {
    // Level 1: the main gear alone on seat 7, immovable and without a lock icon.
    MainGear* main = Board().MainGearList.at(0).Get();
    // ClearBoard in SetUp has already run, so this also shows that the main gear survives the
    // clearing. Many tests here rely on it standing on 7.
    EXPECT_EQ(main->CurrentSeat.Get(), Seat(7));
    EXPECT_FALSE(main->canMove);
    EXPECT_FALSE(main->NoMoveIconTra->ActiveSelf());
    EXPECT_FALSE(Seat(7)->CanPlace());
    EXPECT_TRUE(GearControl::IsSingular);
    EXPECT_TRUE(Logged("ShowNewTutorial_1"));
}

TEST_F(GearDropTest, DropsAreAllowedRefusedOrBecomeSwaps) {
    struct Case {
        const char* name;
        bool fromReady;
        int target;        // seat id, or 0 for ready seat 1
        int targetCreat;   // what stands there (0: nothing)
        bool targetLocked; // its occupant is immovable
        bool moved;        // the dragged gear left its seat
        bool swapped;      // the occupant took the dragged gear's seat
    };
    // A targetCreat of -1 stands for the main gear, which is already on its seat and is therefore
    // not placed by the loop. The locked case uses equal gears on purpose: unlocked they would
    // merge, so the refusal is due to the lock alone.
    const Case cases[] = {
        {"ready gear onto an empty ready seat", true, 0, 0, false, false, false},
        {"board gear onto an empty ready seat", false, 0, 0, false, false, false},
        {"board gear onto the main gear", false, 7, -1, false, false, false},
        {"board gear onto a different board gear", false, 12, 102, false, true, true},
        {"board gear onto an immovable equal gear", false, 12, 101, true, false, false},
        {"ready gear onto a different board gear", true, 12, 102, false, false, false},
        {"ready gear onto an empty board seat", true, 12, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // Enough coins for the offered gear, so that a refusal in this table comes from the target
        // and never from the price.
        SetCoins(100);
        BaseGear* occupant = c.targetCreat > 0 ? Place(c.targetCreat, c.target) : nullptr;
        if (occupant && c.targetLocked) occupant->SetMoveState(false, true);
        BaseGear* dragged = c.fromReady ? Offer(101, 0) : Place(101, 13);
        BaseSeat* from = dragged->CurrentSeat.Get();
        BaseSeat* to = c.target == 0 ? static_cast<BaseSeat*>(Ready(1)) : Seat(c.target);
        Drag(from, to);
        // A refused gear has to return both in the seat bookkeeping and on screen, which is why
        // its position is compared with its seat's as well.
        EXPECT_EQ(dragged->CurrentSeat.Get(), c.moved ? to : from);
        EXPECT_EQ(dragged->Pos().x, dragged->CurrentSeat->Pos().x);
        if (occupant) {
            EXPECT_EQ(occupant->CurrentSeat.Get(), c.swapped ? from : to);
        }
        EXPECT_FALSE(Board().IsSelect);
    }
}

TEST_F(GearDropTest, EqualLevelGearsMergeBelowTheTopLevelAndSwapAtIt) {
    // Levels 1 and 3 are the lowest and the highest that can still merge; 4 is the top. The
    // creation id of a level gear is 100 plus its level, so two 103 become one 104.
    for (int lv : {1, 3, 4}) {
        SCOPED_TRACE(lv);
        ClearBoard();
        BaseGear* a = Place(100 + lv, 8);
        BaseGear* b = Place(100 + lv, 9);
        // A merge destroys both gears and creates a third. The Refs turn empty when that happens,
        // while a and b may only be used in the branch where both gears live on.
        const gc::Ref<BaseGear> aRef = a, bRef = b;
        Drag(Seat(8), Seat(9));
        if (lv < 4) {
            EXPECT_FALSE(aRef);
            EXPECT_FALSE(bRef);
            EXPECT_TRUE(Seat(8)->IsEmpty());
            EXPECT_EQ(LevelOf(GearOn(9)), lv + 1);
            EXPECT_EQ(GearOn(9)->CreatID(), 101 + lv);
        } else {
            EXPECT_EQ(GearOn(9), a);
            EXPECT_EQ(GearOn(8), b);
        }
    }
}

TEST_F(GearDropTest, AMergedGearPickedUpDuringItsPunchKeepsItsSize) {
    // The gear on seat 10 takes no part in the merge and gives the normal size to compare with.
    const gc::Vec2 size = Place(101, 10)->node()->LocalScale();
    const gc::Ref<BaseGear> b = Place(101, 9);
    Place(101, 8);
    const gc::Vec2 from = gc::View::WorldToReference(Seat(8)->Pos());
    const gc::Vec2 to = gc::View::WorldToReference(Seat(9)->Pos());
    Board().OnFingerDown(from);
    Board().On_Swipe(to);
    Board().OnFingerUp(to);
    // Stops at the first frame in which the gear on 9 is gone, so the steps below are timed from
    // the merge and not from the release.
    for (int i = 0; i < 60 && b; ++i) Frames(1);
    ASSERT_EQ(LevelOf(GearOn(9)), 2);
    Frames(3); // the lock-out is over, the punch still runs
    // Pressing and lifting on the same spot picks the gear up and puts it back in the middle of
    // the punch. If the enlarged or shrunken scale of that moment were taken as its normal one, it
    // would still show after the 40 frames that let the animation run out.
    Board().OnFingerDown(to);
    Board().OnFingerUp(to);
    Frames(40);
    EXPECT_EQ(GearOn(9)->node()->LocalScale().x, size.x);
    EXPECT_EQ(GearOn(9)->node()->LocalScale().y, size.y);
}

TEST_F(GearDropTest, ACoinOfferEntersOnlyWhenTheBalanceCoversItsPrice) {
    // The two sides of the limit: exactly the price, which buys the gear and leaves 0 coins, and
    // one coin less, which changes neither the seats nor the balance.
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        ClearBoard();
        BaseGear* gear = Offer(101, 0);
        const int price = gear->CreatCoin();
        ASSERT_GT(price, 0);
        SetCoins(price - shortBy);
        Drag(Ready(0), Seat(12));
        EXPECT_EQ(GearOn(12), shortBy == 0 ? gear : nullptr);
        EXPECT_EQ(Ready(0)->Gear.Get(), shortBy == 0 ? nullptr : gear);
        EXPECT_EQ(Coins(), shortBy == 0 ? 0 : price - shortBy);
    }
}

TEST_F(GearDropTest, AVideoOfferEntersOnlyAfterAnEarnedVideo) {
    for (const char* mode : {"never", "ready"}) {
        SCOPED_TRACE(mode);
        gc::Settings::Set("ads.mode", mode);
        ClearBoard();
        // Without coins the gear cannot come in by being paid for, so only the video can let it
        // in.
        SetCoins(0);
        BaseGear* gear = Offer(101, 0, true);
        Frames(1);
        EXPECT_EQ(gear->ConditionType, BaseConditionType::AD);
        EXPECT_TRUE(gear->ADTra->ActiveSelf()); // the badge shows, without its own collider
        Drag(Ready(0), Seat(12));
        Frames(15); // the video's answer comes 0.2 s of real time after its end
        const bool earned = std::string(mode) == "ready";
        EXPECT_EQ(GearOn(12), earned ? gear : nullptr);
        EXPECT_EQ(gear->ADTra->ActiveSelf(), !earned);
    }
    // The log is read after both rounds, so this shows that the event was sent, not in which
    // round.
    EXPECT_TRUE(Logged("SendEvent adgear creatid=101 place=refresh"));
}

TEST_F(GearDropTest, NeighboursFollowSwapsAndMerges) {
    // 8 and 9 in a row right of the main gear (7), 13 under 8.
    BaseGear* a = Place(101, 8);
    BaseGear* b = Place(102, 9);
    BaseGear* c = Place(101, 13);
    MainGear* main = Board().MainGearList.at(0).Get();
    EXPECT_EQ(main->Neighbour(PosFXType::Right), a);
    EXPECT_EQ(a->Neighbour(PosFXType::Right), b);
    EXPECT_EQ(a->Neighbour(PosFXType::Down), c);
    EXPECT_EQ(a->Neighbour(PosFXType::Up), nullptr); // seat 3 is empty; seat 18 two rows down is not seen
    Drag(Seat(8), Seat(9)); // swap
    // After the swap b stands on 8 and a on 9. Seat 13 was not touched, yet c must now see b above
    // it, so the gears around a swap have to be updated too.
    EXPECT_EQ(main->Neighbour(PosFXType::Right), b);
    EXPECT_EQ(b->Neighbour(PosFXType::Right), a);
    EXPECT_EQ(b->Neighbour(PosFXType::Down), c);
    EXPECT_EQ(c->Neighbour(PosFXType::Up), b);
    EXPECT_EQ(a->Neighbour(PosFXType::Left), b);
    // Below seat 9 is 14, which is empty.
    EXPECT_EQ(a->Neighbour(PosFXType::Down), nullptr);
    // 13 (level 1) merges onto 9 (level 1): 13 empties and the new gear on 9 is known around.
    Drag(Seat(13), Seat(9));
    // The merge has destroyed a and c, so from here on the gear must be fetched from the seat; b
    // is still valid.
    BaseGear* merged = GearOn(9);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->GearLV(), 2);
    EXPECT_EQ(b->Neighbour(PosFXType::Right), merged);
    EXPECT_EQ(b->Neighbour(PosFXType::Down), nullptr);
    EXPECT_EQ(merged->Neighbour(PosFXType::Left), b);
}

TEST_F(GearDropTest, ParityDecidesHowAGearIsDrawnAndTurned) {
    // The main gear stands on seat 7 (odd): odd seats turn with it and are drawn straight.
    struct Case {
        int seat;
        bool rotateFX;
        float drawn;
    };
    // The seats of the bottom row are out of the main gear's reach, so only the test turns them.
    for (const Case& c : {Case{17, true, 0.f}, Case{18, false, 22.5f}, Case{19, true, 0.f}, Case{20, false, 22.5f}}) {
        SCOPED_TRACE(c.seat);
        ClearBoard();
        BaseGear* gear = Place(101, c.seat);
        EXPECT_EQ(gear->RotateFX, c.rotateFX);
        // The 22.5° is half of the 45° step made by one trigger, so neighbouring gears are drawn
        // half a step apart.
        EXPECT_FLOAT_EQ(gear->GearModelTra->LocalRotation(), c.drawn);
        gear->Trigger(1);
        Frames(20);
        // Seat 17 goes from 0 to 45, seat 18 from 22.5 to -22.5: even seats turn the other way.
        EXPECT_NEAR(gear->GearModelTra->LocalRotation(), c.drawn + (c.rotateFX ? 45.f : -45.f), 1e-3);
    }
}

TEST_F(GearDropTest, AFingerDownSoonAfterAFingerUpIsIgnored) {
    BaseGear* gear = Place(101, 12);
    const gc::Vec2 at = gc::View::WorldToReference(gear->Pos());
    Board().OnFingerUp(at); // a lift without a held gear still locks
    Frames(10);             // 0.17 s
    Board().OnFingerDown(at);
    EXPECT_FALSE(Board().IsSelect);
    // Together with the 10 frames before, this makes 16 frames or 0.27 s since the lift. The
    // refused press in between must not have started the wait again.
    Frames(6); // past 0.25 s
    Board().OnFingerDown(at);
    EXPECT_TRUE(Board().IsSelect);
    EXPECT_EQ(Board().SelectGear.Get(), gear);
}

TEST_F(GearDropTest, AHeldGearOverTheSellAreaIsSoldForHalfItsPrice) {
    SetCoins(0);
    BaseGear* boardGear = Place(102, 12); // price 12
    BaseGear* readyGear = Offer(101, 0);
    const gc::Ref<BaseGear> boardRef = boardGear, readyRef = readyGear;
    auto* panel = UIRoot::Inst->Get<AssemblePanel>();
    const gc::Vec2 sell = gc::Canvas::LayoutOf(*panel->CleanBtn->node()).Center();
    for (BaseGear* gear : {boardGear, readyGear}) {
        const gc::Vec2 at = gc::View::WorldToReference(gear->Pos());
        Board().OnFingerDown(at);
        Board().On_Swipe(sell);
        // The board's swipe and the pointer are separate inputs. Both are moved onto the button,
        // so the release finds the finger there whichever of them is asked.
        gc::Input::Push({gc::PointerEvent::Type::Move, sell});
        Board().OnFingerUp(sell);
        // These frames also outlast the 0.25 s after the lift; with fewer than 15 the press on the
        // second gear would be ignored.
        Frames(30);
    }
    EXPECT_FALSE(boardRef);
    EXPECT_FALSE(readyRef);
    // Half of 12 for the board gear. The offered one had never been paid for, so it adds nothing.
    EXPECT_EQ(Coins(), 6); // the ready gear went for nothing
    EXPECT_TRUE(Seat(12)->IsEmpty());
}

TEST_F(GearDropTest, AVideoAnsweredLateFindsItsGearOrSeatGoneOrTaken) {
    gc::Settings::Set("ads.videoSeconds", 1);
    for (const char* change : {"gear destroyed", "seat taken", "nothing"}) {
        SCOPED_TRACE(change);
        ClearBoard();
        BaseGear* gear = Offer(101, 0, true);
        const gc::Ref<BaseGear> offered = gear;
        Frames(1);
        Drag(Ready(0), Seat(12));
        ASSERT_TRUE(UIRoot::Inst->Get<ADVideoPanel>()); // the video shows; the drop waits for it
        BaseGear* other = nullptr;
        // Each change happens while the video is still running, after the drop was accepted for
        // waiting but before it was decided.
        if (std::string(change) == "gear destroyed") gear->node()->Destroy();
        if (std::string(change) == "seat taken") other = Place(102, 12);
        // One second of video plus 0.2 s until the answer is 72 frames, so 75 are just enough.
        Frames(75); // the video runs to its end and the answer arrives
        EXPECT_FALSE(Board().IsSelect); // the board is free again either way
        if (std::string(change) == "gear destroyed") {
            EXPECT_FALSE(offered);
        } else {
            // If the seat was taken meanwhile, the newcomer keeps it and the offered gear stays on
            // its ready seat, even though the video was earned.
            EXPECT_EQ(GearOn(12), other ? other : gear);
            EXPECT_EQ(Ready(0)->Gear.Get(), other ? gear : nullptr);
        }
    }
}

TEST_F(GearDropTest, ALockedGearOpensOnlyThroughItsBadgeAndAnEarnedVideo) {
    BaseGear* gear = Place(102, 12);
    gear->SetADState(true);
    EXPECT_FALSE(gear->Collider->enabled());
    // The lock also switches off the seat below the gear, so neither of them can be hit by a
    // finger.
    EXPECT_FALSE(Seat(12)->Collider->enabled());
    Place(101, 13); // a neighbour's probe leaves the lock alone
    EXPECT_FALSE(gear->Collider->enabled());
    const gc::Vec2 centre = gc::View::WorldToReference(gear->Pos());
    Board().OnFingerDown(centre); // cannot be picked up
    EXPECT_FALSE(Board().IsSelect);
    Board().OnFingerUp(centre);
    Frames(20);
    const gc::Vec2 badge = gc::View::WorldToReference(gear->ADTra->Position());
    // The order matters: a video that was not earned must leave the lock in place, so that the
    // second round can open the same gear.
    for (const char* mode : {"never", "ready"}) {
        gc::Settings::Set("ads.mode", mode);
        Board().On_SimpleTap(badge);
        Frames(15);
        EXPECT_EQ(gear->hasAD, std::string(mode) != "ready") << mode;
    }
    EXPECT_TRUE(gear->Collider->enabled());
    EXPECT_TRUE(Seat(12)->Collider->enabled());
    EXPECT_FALSE(gear->ADTra->ActiveSelf());
    // A gear already on the board reports the place as scene, an offered one as refresh.
    EXPECT_TRUE(Logged("SendEvent adgear creatid=102 place=scene"));
}
