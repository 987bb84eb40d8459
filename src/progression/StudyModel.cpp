/*
 * Builds the research items from the config table, links them and answers level, unlock and
 * attribute queries from the saved levels. Info must be set before InitData, which creates the
 * items first because both the linking and the level check look them up by id. ItemList owns the
 * items; ItemDictionary only points at them.
 */
#include "progression/StudyModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "progression/WorldModel.h"

#include <algorithm>
#include <any>

void StudyModel::InitData() {
    ItemList.clear();
    ItemDictionary.clear();
    for (const StudyItemData& row : DataContral::ExcleData().m_StudyItemData) {
        auto item = std::make_unique<StudyItemModel>();
        item->Init(row, this);
        ItemDictionary[row.ID] = item.get();
        ItemList.push_back(std::move(item));
    }
    // A separate pass, as a prerequisite may stand later in the table than the item naming it.
    for (const auto& item : ItemList) {
        const ConfigArray<int>& before = item->Data->ConditionID;
        if (before.empty() || before[0] == -1) continue;
        for (int p : before) {
            if (StudyItemModel* prerequisite = GetStudyItem(p)) prerequisite->AddNextId(item->ID);
            else gc::Log::Warning("research " + std::to_string(item->ID) + " waits for research " + std::to_string(p) + ", which has no row");
        }
    }
    for (const auto& [id, lv] : Info->ItemLevels) {
        const StudyItemModel* item = GetStudyItem(id);
        if (!item || (lv >= 0 && lv < item->MaxLv())) continue;
        gc::Log::Warning("research " + std::to_string(id) + ": the saved level " + std::to_string(lv) + " is outside its range");
        // With MaxLv 3, a saved 7 becomes 2 and -1 becomes 0. The key exists already, so nothing
        // is inserted during the loop.
        Info->ItemLevels[id] = std::clamp(lv, 0, item->MaxLv() - 1);
    }
}

StudyItemModel* StudyModel::GetStudyItem(int id) const {
    const auto it = ItemDictionary.find(id);
    return it != ItemDictionary.end() ? it->second : nullptr;
}

int StudyModel::GetLV(int id) { return Info->ItemLevels[id]; }

bool StudyModel::IsItemUnlock(const ConfigArray<int>& conditionID) const {
    if (conditionID[0] == -1) return true;
    for (int p : conditionID) {
        const StudyItemModel* item = GetStudyItem(p);
        // A prerequisite without a row counts as unmet, so its item stays locked.
        if (!item || !item->IsMax()) return false;
    }
    return true;
}

void StudyModel::StartStudy(int selectID) {
    StudyItemModel* item = GetStudyItem(selectID);
    if (!item) return;
    // The price follows the current level, so it is taken before AddLV: with prices 5 and 8 the
    // first step costs 5.
    if (World) World->SetCurrency(CurrencyType::Diamond, -static_cast<float>(item->Consume()));
    item->AddLV();
    // AddLV announces the item before recomputing its attribute; this second event comes after
    // that.
    EvtDispatcher::Trigger(Events::OnStudyItemRefresh, EvtParam{std::any(selectID)});
}

float StudyModel::GetAttributeValue(AttributeType type) const {
    float sum = 0;
    for (const auto& item : ItemList)
        if (item->Attribute() == type && item->LV() > 0) sum += item->Value();
    return sum;
}

int StudyModel::GetLastUnlockID() const {
    // Table order decides between several unlocked items.
    for (const auto& item : ItemList)
        if (!item->IsMax() && item->IsUnlock()) return item->ID;
    return ItemList.empty() ? 0 : ItemList.back()->ID;
}
