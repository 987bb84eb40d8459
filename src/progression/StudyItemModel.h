#pragma once
// One research item: its levels, prices and attribute values, and the items that wait for it.
// Level k gives value Values[k] (0 at level 0); the highest level is MaxLv - 1, the number of
// prices.
#include "core/Enums.h"
#include "core/config/StudyItemData.h"

#include <string>
#include <vector>

class StudyModel;

class StudyItemModel {
public:
    int ID = 0;
    const StudyItemData* Data = nullptr;
    StudyModel* Model = nullptr;
    std::vector<int> Consumes;  // the row's prices, then 0 at the highest level
    std::vector<int> MaxList;   // one element: the number of Consumes
    std::vector<float> Values;  // 0, then the row's values
    std::vector<int> NextIdList; // items that name this one as a prerequisite

    void Init(const StudyItemData& data, StudyModel* model);
    void InitData();

    int LV() const;
    void SetLV(int value);
    const std::string& Name() const { return Data->Name; }
    AttributeType Attribute() const { return static_cast<AttributeType>(Data->Attribute); }
    const ConfigArray<int>& BeforeIds() const { return Data->ConditionID; }
    bool IsUnlock() const;
    // Resource path of the attribute's picture ("Icon/Attribute/GearAttack_Scale").
    std::string Icon() const;
    int MaxLv() const { return MaxList[0]; }
    bool IsMax() const { return LV() >= MaxLv() - 1; }
    float Value() const { return GetValue(LV()); }
    float GetValue(int lv) const;
    // At the highest level: the value of that level.
    float NextValue() const;
    int Consume() const;
    bool CanUp() const;
    int LocalLV() const { return LV(); }
    int LocalMaxLV() const { return MaxLv(); }
    float Progress() const { return static_cast<float>(LV()) / static_cast<float>(MaxLv()); }
    void AddNextId(int id) { NextIdList.push_back(id); }
    // One level up (nothing at the highest): announces the item, then, when it is now fully
    // researched, each item waiting for it, then recomputes its attribute.
    void AddLV();
};
