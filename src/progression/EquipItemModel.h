#pragma once
// One equipment item, collected as cards: its level counts the cards taken, level 0 means not
// owned, and the first card makes it rank 1. Rank r allows levels up to MaxList[r]; ranks unlock
// the item's base value and its effects.
#include "core/Enums.h"
#include "core/config/EffectInfo.h"
#include "core/config/EquipItemData.h"
#include "core/save/BaseItemInfo.h"
#include "progression/RankCaps.h"

#include <string>
#include <vector>

class EquipModel;

class EquipItemModel {
public:
    // info and data must outlive the item; equip is its owner.
    EquipItemModel(int index, BaseItemInfo* info, const EquipItemData* data, EquipModel* equip);

    int Index;
    BaseItemInfo* Info;
    const EquipItemData* Data;
    EquipModel* Equip;
    EquipGradeType GradeType = EquipGradeType::Rare;
    EquipType equipType = EquipType::MainWeapon;
    // Per level step: the item's value column of the equipment table.
    std::vector<float> baseValue;
    // 0, then the running sums of the item's card column.
    RankCaps MaxList;
    // The effect row of each of the item's effects (null when the row is missing).
    std::vector<const EffectInfo*> EffectInfos;

    int ID() const { return Data->ID; }
    const std::string& Name() const { return Data->Name; }
    EquipGradeType Grade() const { return GradeType; }
    int LV() const { return Info->Lv; }
    int Rank() const { return Info->Rank; }
    // The picture's resource path.
    std::string Icon() const { return "Icon/EquipIcon/" + Data->IconName; }

    float BaseValue() const { return GetBaseValue(LV() == 0 ? 0 : Rank() - 1); }
    // 0 for a step the table does not have.
    float GetBaseValue(int rank) const;

    int MaxLv() const { return MaxList.Cap(Rank()); }
    int MaxRank() const { return MaxList.Count(); }
    bool IsMax() const { return LV() >= MaxLv(); }
    bool IsFull() const { return LV() >= MaxList.Last(); }
    bool IsEnd() const { return Rank() >= MaxList.Count() - 1; }
    bool CanAdvanced() const { return LV() >= MaxLv() && Rank() < MaxList.Count() - 1; }
    bool CanUp() const { return true; }
    int LocalLV() const { return MaxList.LocalLV(LV(), Rank()); }
    int LocalMaxLV() const { return MaxList.LocalMaxLV(Rank()); }
    float Progress() const { return MaxList.Progress(LV(), Rank()); }

    bool IsUnlockAttribute(int index) const { return Rank() >= AttributeLv(index); }
    int UnlockAttributeNum() const;
    int AttributeLv(int index) const { return Data->EffectLv[static_cast<std::size_t>(index)]; }
    // The effect's text; empty when the item has no such effect.
    std::string AttributeInfo(int index) const;

    // One more card; the first one makes the item owned at rank 1. A full item leaves the draw.
    void AddLV();
    void Advanced();
    // "Root|Equip|CanUp|<id>": 1 when the item is owned, can advance and the equipment tutorial
    // is over.
    void RefreshRedPoint() const;
    std::string RedPointPath() const;

private:
    void InitData();
};
