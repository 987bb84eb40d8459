#pragma once
// One level of the campaign: its row, its areas and the state of its three reward boxes, which
// open once enough buildings of the level have fallen.
#include "core/config/LevelData.h"
#include "core/save/LevelInfo.h"
#include "progression/AreaData.h"

#include <string>
#include <vector>

class LevelModel {
public:
    int Index = 0;
    LevelInfo* Info = nullptr;
    const LevelData* Data = nullptr;
    std::vector<AreaData> Area;

    // False (and nothing built) when the tables have no row for the level index.
    bool Init(LevelInfo& info, int index);

    int ID() const { return Data->ID; }
    const std::string& Name() const { return Data->Name; }
    const std::string& MapName() const { return Data->MapName; }
    int Group() const { return Data->GroupID; }
    int Step() const { return Data->StepID; }
    int GearConfigID() const { return Data->InitGearID; }
    int LevelTypeIndex() const { return Data->LevelType; }

    // Marks reached every box whose wave count nodeIndex + 1 has passed; opened boxes stay.
    void SetNode(int nodeIndex);
    // Box states: -1 not reached, 0 reached and not opened, 1 opened. A box the record lacks
    // (a save written with fewer) reads as not reached and is created on the first write.
    int GetPartState(int index) const;
    void SetPartState(int index, int value);
    // Coins (element 0) and diamonds (element 1) of box 0, 1 or 2; empty for any other index.
    std::vector<float> GetBoxReward(int index) const;
    // A box waits to be opened (never for the level with ID 1).
    bool HasReward() const;

private:
    void InitData();
};
