#pragma once
// The battle scene's controller. Until the battle flow exists it only opens the scene into an
// assembly phase for the current level's first area: the fight panel with its fight coins, the
// board editable through the assemble panel, and fresh offers on the ready seats.
#include "core/SceneService.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class EnemyHouse;

class GameControl : public SceneService<GameControl, false> {
public:
    // Index of the current area in the level's area list; -1 until the first area exists.
    int HouseIndex = -1;
    gc::Ref<EnemyHouse> CurrentHouse;

    void Start() override;
    void OnDestroy() override;
    void StartGame();
    void NextHouse();

private:
    gc::Routine EnterAssemble();
};
