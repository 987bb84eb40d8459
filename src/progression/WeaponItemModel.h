#pragma once
// The car (WeaponType::Empty) or one of its three weapons as an upgradable item: rank names and
// icons, and the link to the world's weapon ranks.
#include "core/config/CarWeaponData.h"
#include "progression/BaseItemModel.h"

#include <string>
#include <vector>

class WeaponItemModel : public BaseItemModel {
public:
    WeaponType Type = WeaponType::Empty;
    // The weapon rows of Type, in table order; index = rank.
    std::vector<const CarWeaponData*> WeaponDatas;

    void SetType(WeaponType type);
    // A car level up recomputes the car's hit points.
    void LvUpCB() override;
    // A rank up raises the world's rank of the weapon.
    void AdvancedCB() override;
    // After a car-rank raise the item stands one above the previous rank's cap, which counts as
    // local level 0.
    int LocalLV() const override;
    // Moves the item to the first level of rank.
    void SetRank(int rank);

    std::string CurrentName() const { return RankName(Rank()); }
    std::string NextName() const { return RankName(NextRank()); }
    std::string CurrentIcon() const { return GetIcon(Rank() + 1); }
    std::string NextIcon() const { return GetIcon(NextRank() + 1); }
    // Resource path of the picture of icon number id.
    std::string GetIcon(int id) const;

private:
    std::string RankName(int rank) const;
};
