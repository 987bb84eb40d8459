#pragma once
// A reward box and the weapon it holds. Not stored by the running game.
#include "core/Enums.h"
#include "core/save/BaseItemInfo.h"

class BoxInfo : public BaseSaveInfo {
public:
    BoxInfo() { BoxInfo::InitDefault(); }

    BaseItemInfo Box;
    BaseItemInfo Weapon;
    int WeaponID;
    ::WeaponType WeaponType;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
