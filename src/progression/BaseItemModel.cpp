/*
 * Runs an item's level and rank on top of its save record. Init stores the record and events, then
 * InitData copies the item's value and price columns into lists indexed by level and brings the
 * saved numbers into range. The queries read those lists, while AddLV and Advanced change the
 * record first and then announce it. Init must come before any query, because the record pointer
 * starts as null.
 */
#include "progression/BaseItemModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "progression/WorldModel.h"

#include <algorithm>
#include <any>
#include <functional>

namespace {

// The price and value columns of the level table for an item id (1001 car, 1002 to 1004 the
// weapons).
struct Columns {
    // Pointers to members let one loop in InitData read whichever pair of columns belongs to the
    // item.
    float UpgradeData::*Consume;
    float UpgradeData::*Value;
};

const Columns* ColumnsOf(int id) {
    static const Columns columns[] = {
        {&UpgradeData::BoxConsume, &UpgradeData::BoxValue},
        {&UpgradeData::Weapon1Consume, &UpgradeData::Weapon1Value},
        {&UpgradeData::Weapon2Consume, &UpgradeData::Weapon2Value},
        {&UpgradeData::Weapon3Consume, &UpgradeData::Weapon3Value},
    };
    // Without this range check an id such as 2003 would also pass as pair 3.
    if (id < 1000 || id > 1999) return nullptr;
    const int pair = id % 1000;
    return pair >= 1 && pair <= 4 ? &columns[pair - 1] : nullptr;
}

} // namespace

void BaseItemModel::Init(int id, BaseItemInfo& info, Events lvEvt, Events advancedEvt) {
    ID = id;
    Info = &info;
    LVEvt = lvEvt;
    AdvancedEvt = advancedEvt;
    InitData();
}

void BaseItemModel::InitData() {
    const GameConfigurations& tables = DataContral::ExcleData();
    Data = tables.GetItemData(ID);
    MaxList = Data ? Data->MaxLv : ConfigArray<int>();
    if (!Data) gc::Log::Warning("item " + std::to_string(ID) + " has no item row");
    // The last cap sizes the lists: a cap of 30 gives 31 entries, for levels 0 to 30.
    const std::size_t n = static_cast<std::size_t>(std::max(0, MaxList.back()) + 1);
    Values.assign(n, 0.0f);
    Consumes.assign(n, 0.0f);
    const Columns* columns = ColumnsOf(ID);
    if (!columns) gc::Log::Warning("item " + std::to_string(ID) + " has no columns in the level table");
    for (std::size_t i = 0; columns && i < n; ++i) {
        const UpgradeData* row = tables.GetUpgradeData(static_cast<int>(i));
        // A level table that ends early leaves the remaining levels with value and price 0.
        if (!row) break;
        Values[i] = row->*columns->Value;
        Consumes[i] = row->*columns->Consume;
    }

    // MaxLv indexes MaxList with the saved rank unchecked, so the rank must be in range before it
    // is used.
    const int lastRank = std::max(0, static_cast<int>(MaxList.size()) - 1);
    const int lastLevel = static_cast<int>(n) - 1;
    if (Info->Rank < 0 || Info->Rank > lastRank || Info->Lv < 0 || Info->Lv > lastLevel) {
        gc::Log::Warning("item " + std::to_string(ID) + ": the saved rank " + std::to_string(Info->Rank) +
                         " and level " + std::to_string(Info->Lv) + " are outside its range");
        Info->Rank = std::clamp(Info->Rank, 0, lastRank);
        Info->Lv = std::clamp(Info->Lv, 0, lastLevel);
    }
}

float BaseItemModel::At(const std::vector<float>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[i] : 0.0f;
}

// On the last rank the result equals the number of ranks, so it is not an index into MaxList
// there.
int BaseItemModel::NextRank() const { return std::min(static_cast<int>(MaxList.size()), Rank() + 1); }

// At the rank's cap this is the current value, because the next level is limited to MaxLv.
float BaseItemModel::NextValue() const { return At(Values, std::min(MaxLv(), LV() + 1)); }

bool BaseItemModel::CanUp() const { return World && World->IsCurrencyEnough(ConsumeType(), Consume()); }

// Levels run on across ranks: with caps 10 and 20, level 13 at rank 1 is local level 3.
int BaseItemModel::LocalLV() const { return Rank() == 0 ? LV() : LV() - MaxList[Rank() - 1]; }

bool BaseItemModel::CanAdvanced() const {
    return LV() == MaxLv() && Rank() < static_cast<int>(MaxList.size()) - 1;
}

int BaseItemModel::HashCode() const { return static_cast<int>(std::hash<const void*>{}(this)); }

void BaseItemModel::AddLV() {
    if (LV() >= MaxLv()) return;
    // Raised before the event goes out, so listeners that read the model see the new level.
    ++Info->Lv;
    EvtDispatcher::Trigger(LVEvt, EvtParam{std::any(ID), std::any(HashCode())});
    LvUpCB();
}

// Makes no check itself. The caller must test CanAdvanced first, or the rank moves past the end of
// MaxList.
void BaseItemModel::Advanced() {
    ++Info->Rank;
    EvtDispatcher::Trigger(AdvancedEvt, EvtParam{std::any(ID), std::any(HashCode())});
    AdvancedCB();
}
