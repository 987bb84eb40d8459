// The gear board with every seat filled: regrouping after a drop, and a second of frames of a
// fight (the main gear driving its groups, the function gears charging and firing).
#include "app/ComponentTypes.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Physics2D.h"
#include "platform/RenderSystem.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "ui/framework/UIRoot.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The battle scene of a fresh save with the board filled around the main gear on seat 7:
// a mix of level, multiple and function gears, so that every seat is taken.
GearControl* FullBoard() {
    gc::Log::SetEchoToStderr(false);
    auto& engine = gc::Engine::Inst();
    engine.Shutdown();
    gc::Tweens::Reset();
    gc::Physics2D::Reset();
    gc::Time::Reset();
    gc::RenderSystem::Install();
    gc::RenderSystem::UseBackend(nullptr);
    RegisterComponentTypes();
    static const std::string saves = [] {
        char pattern[] = "/tmp/gearcar-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    gc::Paths::SetUserDataDir(saves);
    if (!DataContral::Player && !DataContral::LoadData([] {})) return nullptr;
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    engine.Scenes().LoadScene("MainScene");
    engine.Scenes().ApplyPendingLoad();
    for (int i = 0; i < 3; ++i) engine.Frame(1 / 60.f);
    GearControl* board = GearControl::Inst.Get();
    if (!board) return nullptr;
    board->CleanReadySeat();
    const int kinds[] = {101, 102, 103, 201, 202, 205, 401, 402, 403, 204};
    int k = 0;
    for (const auto& seat : board->AllSeatList) {
        if (!seat->IsEmpty()) continue;
        if (BaseGear* g = board->CreatGear(kinds[k++ % 10])) g->EnterSeat(seat.Get(), true);
    }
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
