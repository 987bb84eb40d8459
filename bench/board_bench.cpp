// The gear board with every seat filled: regrouping after a drop, and a second of frames of a
// fight (the main gear driving its groups, the function gears charging and firing).
#include "BattleScene.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "platform/Engine.h"
#include "platform/Node.h"

#include <benchmark/benchmark.h>

namespace {

// The battle scene of a fresh save with the board filled around the main gear on seat 7:
// a mix of level, multiple and function gears, so that every seat is taken.
GearControl* FullBoard() {
    if (!OpenBattleScene(false)) return nullptr;
    auto& engine = gc::Engine::Inst();
    for (int i = 0; i < 3; ++i) engine.Frame(1 / 60.f);
    GearControl* board = GearControl::Inst.Get();
    if (!board) return nullptr;
    FillBoard(*board);
    engine.Frame(1 / 60.f);
    return board;
}

void BM_RegroupFullBoardAfterDrop(benchmark::State& state) {
    GearControl* board = FullBoard();
    if (!board) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    GameSeat* seat = board->GetSeat(13); // in the middle of the board
    BaseGear* gear = seat->Gear.Get();
    for (auto _ : state) {
        // What a drop onto an empty seat ends in: leave, enter, probe the neighbours, regroup.
        gear->ExitSeat();
        gear->EnterSeat(seat, true);
    }
    gc::Engine::Inst().Shutdown();
}
BENCHMARK(BM_RegroupFullBoardAfterDrop)->Unit(benchmark::kMicrosecond);

void BM_SecondOfFightOnAFullBoard(benchmark::State& state) {
    GearControl* board = FullBoard();
    if (!board) {
        state.SkipWithError("the battle scene could not be built");
        return;
    }
    board->SetEditState(false);
    board->StartPlay();
    auto& engine = gc::Engine::Inst();
    for (auto _ : state)
        for (int frame = 0; frame < 60; ++frame) engine.Frame(1 / 60.f);
    engine.Shutdown();
}
BENCHMARK(BM_SecondOfFightOnAFullBoard)->Unit(benchmark::kMillisecond);

} // namespace
