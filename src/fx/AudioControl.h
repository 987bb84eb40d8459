#pragma once
// The audio service's object in the start scene; for now it only keeps its place in the boot.
#include "core/SceneService.h"
#include "platform/Ref.h"

class AudioControl : public SceneService<AudioControl, true> {
public:
    void Preloading();
    void Init();
};
