#pragma once
// The workshop scene's controller. For now it only announces the scene; the workshop (main
// panel, board and music) is still to come.
#include "core/SceneService.h"

class ReadyScene : public SceneService<ReadyScene, false> {
public:
    void Start() override;
};
