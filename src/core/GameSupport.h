#pragma once
// The game clock's object in the start scene. For now it only keeps its place in the boot
// order; the clock itself (hooks, the one-second tick, periodic saves) is still to come.
#include "core/SceneService.h"
#include "platform/Ref.h"

class GameSupport : public SceneService<GameSupport, true> {
public:
    void Init();
};
