#pragma once
// One level's three reward boxes: -1 not reached yet, 0 reached and not opened, 1 opened.
#include "core/save/BaseSaveInfo.h"

#include <vector>

class LevelInfo : public BaseSaveInfo {
public:
    LevelInfo() { LevelInfo::InitDefault(); }

    std::vector<int> PartState;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
