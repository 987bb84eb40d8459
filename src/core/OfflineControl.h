#pragma once
// The time-away check's object in the start scene; for now it only keeps its place in the boot.
#include "core/SceneService.h"
#include "platform/Ref.h"

class OfflineControl : public SceneService<OfflineControl, true> {
public:
    void Init();
};
