#pragma once
// The workshop scene's controller. For now it announces the scene and wires the placeholder
// button "Canvas/FightBtn" ("开始战斗") to the battle scene; the workshop itself (main panel,
// upgrades and music) is still to come.
#include "core/SceneService.h"

class ReadyScene : public SceneService<ReadyScene, false> {
public:
    void Start() override;
};
