/*
 * Fills a gear slot from configuration rows and, for changes made after loading, passes the new id
 * to the world's record.
 */
#include "progression/FightGearModel.h"

#include "core/DataContral.h"
#include "progression/WorldModel.h"

std::string FightGearModel::Icon() const {
    return "Icon/Func/" + (FuncData ? FuncData->MainImage : std::string()) + "_icon";
}

void FightGearModel::Init(WorldModel* world, int index, int id) {
    World = world;
    Index = index;
    EquipGear(id, true);
}

void FightGearModel::EquipGear(int id, bool isInit) {
    const FightGearData* row = id != 0 ? DataContral::ExcleData().GetFightGearData(id) : nullptr;
    if (row) {
        ID = id;
        if (!isInit && World) World->EquipGear(Index, id);
        hasGear = true;
        FightData = row;
        FuncData = DataContral::ExcleData().GetGearFuncData(row->FuncID);
        return;
    }
    // The row pointers keep the old gear, so hasGear must be checked before they are used.
    hasGear = false;
    if (!isInit && World) World->EquipGear(Index, 0);
}
