#include "BattleScene.h"

#include "app/ComponentTypes.h"
#include "board/BaseGear.h"
#include "board/GameSeat.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/Physics2D.h"
#include "platform/RenderSystem.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "ui/framework/UIRoot.h"

#include <cstdlib>
#include <string>

bool OpenBattleScene(bool withClock, const std::function<void()>& beforeLoad) {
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
    if (!DataContral::Player && !DataContral::LoadData([] {})) return false;
    gc::Node::Create("UIRoot")->Add<UIRoot>();
    if (withClock) gc::Node::Create("GameSupport")->Add<GameSupport>();
    if (beforeLoad) beforeLoad();
    engine.Scenes().LoadScene("MainScene");
    engine.Scenes().ApplyPendingLoad();
    return true;
}

void FillBoard(GearControl& board) {
    board.CleanReadySeat();
    const int kinds[] = {101, 102, 103, 201, 202, 205, 401, 402, 403, 204};
    int k = 0;
    for (const auto& seat : board.AllSeatList)
        if (seat->IsEmpty())
            if (BaseGear* g = board.CreatGear(kinds[k++ % 10])) g->EnterSeat(seat.Get(), true);
}
