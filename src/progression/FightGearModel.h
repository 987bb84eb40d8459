#pragma once
// One of the world's four fight-gear slots: which fight gear it holds and that gear's rows.
#include "core/config/FightGearData.h"
#include "core/config/GearFuncData.h"

#include <string>

class WorldModel;

class FightGearModel {
public:
    int Index = 0;
    // The equipped gear's id; kept after removal, meaningful only while hasGear.
    int ID = 0;
    bool hasGear = false;
    const FightGearData* FightData = nullptr;
    // The function row of the gear (null when the tables have none for its FuncID).
    const GearFuncData* FuncData = nullptr;
    WorldModel* World = nullptr;

    bool HasGear() const { return hasGear; }
    int GearID() const { return ID; }
    int FuncID() const { return FuncData ? FuncData->FuncID : 0; }
    // Resource path of the gear's icon ("Icon/Func/" + MainImage + "_icon").
    std::string Icon() const;

    // Loads the slot from the save: an id without a configuration row leaves it empty without
    // rewriting the save.
    void Init(WorldModel* world, int index, int id);
    // Equips gear id (0 or an unknown id empties the slot); unless isInit the world's record is
    // written too.
    void EquipGear(int id, bool isInit);
};
