#pragma once
// Levels and ranks of the car and its three weapon items.
#include "core/save/BaseItemInfo.h"

class EvolveInfo : public BaseSaveInfo {
public:
    EvolveInfo() { EvolveInfo::InitDefault(); }

    BaseItemInfo Car;
    BaseItemInfo Weapon1;
    BaseItemInfo Weapon2;
    BaseItemInfo Weapon3;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
