/*
 * Turns one research row into price and value tables indexed by level, and raises the level
 * through the StudyModel that keeps it. Init stores pointers to the row and the model, so both
 * must outlive the item. AddNextId calls belong after it, since InitData empties NextIdList.
 */
#include "progression/StudyItemModel.h"

#include "core/EvtDispatcher.h"
#include "progression/StudyModel.h"
#include "progression/WorldModel.h"

#include <algorithm>
#include <any>

void StudyItemModel::Init(const StudyItemData& data, StudyModel* model) {
    Data = &data;
    ID = data.ID;
    Model = model;
    InitData();
}

void StudyItemModel::InitData() {
    NextIdList.clear();
    Consumes = Data->Consume.ToVector();
    // Prices 5 and 8 become 5, 8, 0: MaxLv is 3, the highest level 2, and its price reads 0.
    Consumes.push_back(0);
    MaxList = {static_cast<int>(Consumes.size())};
    Values = {0.0f};
    for (float v : Data->AttributeValue) Values.push_back(v);
}

int StudyItemModel::LV() const { return Model->GetLV(ID); }

void StudyItemModel::SetLV(int value) { Model->SetLV(ID, value); }

bool StudyItemModel::IsUnlock() const { return Model->IsItemUnlock(Data->ConditionID); }

std::string StudyItemModel::Icon() const { return std::string("Icon/Attribute/") + AttributeTypeName(Attribute()); }

float StudyItemModel::GetValue(int lv) const {
    return lv >= 0 && static_cast<std::size_t>(lv) < Values.size() ? Values[lv] : 0.0f;
}

float StudyItemModel::NextValue() const { return GetValue(std::min(LV() + 1, MaxLv() - 1)); }

int StudyItemModel::Consume() const {
    const int lv = LV();
    return lv >= 0 && static_cast<std::size_t>(lv) < Consumes.size() ? Consumes[lv] : 0;
}

bool StudyItemModel::CanUp() const {
    // Tests the diamonds only, not unlocking or the highest level; without a world the answer is
    // false.
    return Model->World && Model->World->IsCurrencyEnough(CurrencyType::Diamond, static_cast<float>(Consume()));
}

void StudyItemModel::AddLV() {
    if (IsMax()) return;
    SetLV(LV() + 1);
    EvtDispatcher::Trigger(Events::OnStudyItemRefresh, EvtParam{std::any(ID)});
    // Waiting items unlock only once this one is at its highest level, so earlier steps need not
    // announce them.
    if (IsMax())
        for (int id : NextIdList) EvtDispatcher::Trigger(Events::OnStudyItemRefresh, EvtParam{std::any(id)});
    if (Model->World && Model->World->EvolveSystem) Model->World->EvolveSystem->RefreshAttributeValue(Attribute());
}
