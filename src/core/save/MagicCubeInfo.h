#pragma once
// The three magic cubes: their levels and the remaining active time of each boost.
#include "core/save/BaseItemInfo.h"

#include <vector>

class MagicCubeInfo : public BaseSaveInfo {
public:
    MagicCubeInfo() { MagicCubeInfo::InitDefault(); }

    BaseItemInfo Cube1;
    BaseItemInfo Cube2;
    BaseItemInfo Cube3;
    std::vector<float> CubeTime;
    bool CanAllActive;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
