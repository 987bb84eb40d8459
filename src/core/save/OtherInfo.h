#pragma once
// Other timed rewards. Not stored by the running game.
#include "core/save/BaseSaveInfo.h"

class OtherInfo : public BaseSaveInfo {
public:
    OtherInfo() { OtherInfo::InitDefault(); }

    float TentacleBuffTime;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
