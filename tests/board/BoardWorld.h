#pragma once
// The battle scene with its board, over the real tables and a fresh save: the interface root,
// the level controller's first assembly phase (fight panel with its coins, the board editable) and
// helpers to place gears and drag them through the board's touch handling.
#include "core/SaveWorld.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "board/ReadySeat.h"

#include <string>

class BoardWorld : public SaveWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    GearControl& Board() const { return *GearControl::Inst; }
    GameSeat* Seat(int id) const { return Board().GetSeat(id); }
    ReadySeat* Ready(std::size_t i) const { return Board().ReadySeatList.at(i).Get(); }
    BaseGear* GearOn(int seatId) const { return Seat(seatId)->Gear.Get(); }
    // A gear of the creation id placed at once on a game seat.
    BaseGear* Place(int creatId, int seatId);
    // A gear of the creation id waiting on ready seat i, paid with coins or a video.
    BaseGear* Offer(int creatId, std::size_t i, bool needAD = false);
    // Picks the gear up at one seat, drags it over another and lets go, then lets the moves,
    // the merge and the lock-out finish.
    void Drag(const BaseSeat* from, const BaseSeat* to);
    int Coins() const;
    void SetCoins(int coins) const;
    // The new player's first guided sequence over the board is ended, its masks lifted and the
    // assembly's buttons shown again: the board's tests start from the scripted first offer alone,
    // unless a test sets keepTutorial before SetUp.
    void SetAsideTutorial();
    bool keepTutorial = false;
    // Empties the ready seats and the board but for the main gear.
    void ClearBoard();
};
