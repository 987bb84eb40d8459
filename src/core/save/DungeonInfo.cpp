/*
 * Defaults and saved names of the dungeon record; its counters and level start at 0.
 */
#include "core/save/DungeonInfo.h"

#include "core/save/SaveFields.h"

void DungeonInfo::InitDefault() {
    FreeUseTime = 0;
    ADUseTime = 0;
    Level = 0;
}

void DungeonInfo::Fields(SaveFields& f) {
    f("FreeUseTime", FreeUseTime);
    f("ADUseTime", ADUseTime);
    f("Level", Level);
}
