#pragma once
// The dungeon's daily uses and reached level. Complete, but the running game creates no dungeon.
#include "core/EvtCallback.h"
#include "core/save/DungeonInfo.h"

class DungeonModel {
public:
    DungeonModel() = default;
    ~DungeonModel();
    DungeonModel(const DungeonModel&) = delete;
    DungeonModel& operator=(const DungeonModel&) = delete;

    DungeonInfo* Info = nullptr;
    int Index = 0;
    // The level the player picked.
    int SelectLevel = 0;

    // Keeps the record; the day's uses start again on a new day (now and at every new day).
    void Init(DungeonInfo& info, int index);
    void UseOnce(bool isAd);
    int MaxLevel() const { return 3; }
    void AddLevel();

private:
    void OnNewDay(const EvtParam&);
    void ResetUses();
};
