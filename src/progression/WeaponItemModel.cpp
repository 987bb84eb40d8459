/*
 * Ties an upgradable item to its weapon type: SetType picks the rank rows, the level-up and
 * rank-up callbacks pass the change on to World, and SetRank and LocalLV convert between ranks and
 * overall levels through MaxList.
 */
#include "progression/WeaponItemModel.h"

#include "core/DataContral.h"
#include "progression/WorldModel.h"

void WeaponItemModel::SetType(WeaponType type) {
    Type = type;
    WeaponDatas = DataContral::ExcleData().GetCarWeaponDatas(static_cast<int>(type));
}

void WeaponItemModel::LvUpCB() {
    if (Type == WeaponType::Empty && World && World->EvolveSystem)
        World->EvolveSystem->RefreshAttributeValue(AttributeType::CarHP);
}

void WeaponItemModel::AdvancedCB() {
    if (World) World->SetWeaponMaxRank(Type, Rank());
}

// With a previous cap of 10, SetRank(1) stores level 11 and this gives 11 - 10 - 1 = 0.
int WeaponItemModel::LocalLV() const { return Rank() == 0 ? LV() : LV() - MaxList[Rank() - 1] - 1; }

void WeaponItemModel::SetRank(int rank) {
    Info->Rank = rank;
    Info->Lv = rank <= 0 ? 0 : MaxList[rank - 1] + 1;
}

// A rank outside the rows gives an empty name instead of reading past them.
std::string WeaponItemModel::RankName(int rank) const {
    return rank >= 0 && static_cast<std::size_t>(rank) < WeaponDatas.size() ? WeaponDatas[rank]->Name : std::string();
}

std::string WeaponItemModel::GetIcon(int id) const {
    const std::string n = std::to_string(id);
    switch (Type) {
    case WeaponType::Gear: return "Icon/Func/BOMB_lv_0" + n + "_icon";
    case WeaponType::Flamethrower: return "Icon/Func/UAV_0" + n + "_icon";
    case WeaponType::Gatling: return "Icon/Func/Rolling_0" + n + "_icon";
    case WeaponType::Empty: return "Icon/Tank/Tank_0" + n;
    }
    return std::string();
}
