#pragma once
// The dungeon's daily uses and reached level. Not stored by the running game.
#include "core/save/BaseSaveInfo.h"

class DungeonInfo : public BaseSaveInfo {
public:
    DungeonInfo() { DungeonInfo::InitDefault(); }

    int FreeUseTime;
    int ADUseTime;
    int Level;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
