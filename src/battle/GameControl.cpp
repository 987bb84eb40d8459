#include "battle/GameControl.h"

#include "battle/EnemyHouse.h"
#include "board/GearControl.h"
#include "core/DataContral.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"

void GameControl::Start() { StartGame(); }

void GameControl::StartGame() {
    if (!DataContral::Player || !UIRoot::Inst) {
        gc::Log::Error("GameControl: the player's data or the interface root is missing, so no level starts (start "
                       "the game through its boot)");
        return;
    }
    UIRoot::Inst->Add<FightPanel>();
    NextHouse();
    // The board builds its starting layout on its first frame; the assembly opens after it, and
    // only then is the scene ready for input.
    if (gc::Scene* scene = node()->GetScene()) scene->HoldReady();
    StartCoroutine(EnterAssemble());
}

void GameControl::NextHouse() {
    ++HouseIndex;
    const auto& areas = DataContral::CurrentLevelModel().Area;
    if (HouseIndex < 0 || static_cast<std::size_t>(HouseIndex) >= areas.size()) return;
    gc::Node* house = gc::Node::Create("House", node());
    auto* enemyHouse = house->Add<EnemyHouse>();
    enemyHouse->HasBuild = areas[static_cast<std::size_t>(HouseIndex)].HasBuild;
    CurrentHouse = enemyHouse;
    gc::Log::Info("GameControl area " + std::to_string(HouseIndex) +
                  " [placeholder: the houses, the car and the fights are not built yet]");
}

gc::Routine GameControl::EnterAssemble() {
    co_await gc::NextFrame{};
    if (GearControl::Inst) GearControl::Inst->EndPlay();
    UIRoot::Inst->Add<AssemblePanel>();
    if (GearControl::Inst) GearControl::Inst->RefreshReadySeat();
    if (gc::Scene* scene = node()->GetScene()) scene->ReleaseReady();
}

void GameControl::OnDestroy() {
    // The battle's panels belong to this scene even though they hang under the long-lived
    // interface root.
    if (UIRoot::Inst) {
        if (auto* panel = UIRoot::Inst->Get<AssemblePanel>()) panel->node()->Destroy();
        if (auto* panel = UIRoot::Inst->Get<FightPanel>()) panel->node()->Destroy();
    }
    SceneService::OnDestroy();
}
