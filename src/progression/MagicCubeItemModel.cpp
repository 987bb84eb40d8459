/*
 * Tracks a cube whose level counts on across ranks, while MaxList holds the cumulative cap of each
 * rank and ValueList its bonus. InitData must come first, as it fills both lists and checks the
 * saved record. AddLV then moves level and rank, and the display methods subtract the previous
 * rank's cap to get progress within the rank.
 */
#include "progression/MagicCubeItemModel.h"

#include "core/DataContral.h"
#include "platform/Log.h"

#include <algorithm>

void MagicCubeItemModel::InitData(int id, BaseItemInfo& info, AttributeType attribute, int column) {
    static constexpr ConfigArray<float> MagicCubeData::*columns[] = {&MagicCubeData::Cube1, &MagicCubeData::Cube2,
                                                                      &MagicCubeData::Cube3};
    ID = id;
    Info = &info;
    attributeType = attribute;
    const GameConfigurations& tables = DataContral::ExcleData();
    Data = tables.GetItemData(id);
    if (!Data) gc::Log::Warning("magic cube " + std::to_string(id) + " has no item row");
    MaxList = Data ? Data->MaxLv : ConfigArray<int>();
    ValueList.clear();
    for (std::size_t rank = 0; rank < MaxList.size(); ++rank) {
        const MagicCubeData* row = tables.GetMagicCubeData(static_cast<int>(rank));
        // A missing row or a column outside 1 to 3 gives a bonus of 0 but keeps the entry, so
        // ValueList stays aligned with the ranks.
        ValueList.push_back(row && column >= 1 && column <= 3 ? (row->*columns[column - 1])[0] : 0.0f);
    }
    const int lastRank = std::max(0, static_cast<int>(MaxList.size()) - 1);
    const int lastLevel = std::max(0, MaxList.back());
    if (Info->Rank < 0 || Info->Rank > lastRank || Info->Lv < 0 || Info->Lv > lastLevel) {
        gc::Log::Warning("magic cube " + std::to_string(id) + ": the saved rank " + std::to_string(Info->Rank) +
                         " and level " + std::to_string(Info->Lv) + " are outside its range");
        Info->Rank = std::clamp(Info->Rank, 0, lastRank);
        Info->Lv = std::clamp(Info->Lv, 0, lastLevel);
    }
}

bool MagicCubeItemModel::CanAdvanced() const {
    return LV() == MaxLv() && Rank() < static_cast<int>(MaxList.size()) - 1;
}

float MagicCubeItemModel::Value() const {
    return static_cast<std::size_t>(Rank()) < ValueList.size() ? ValueList[Rank()] : 0.0f;
}

void MagicCubeItemModel::AddLV() {
    if (LV() < MaxLv()) ++Info->Lv;
    // Tested after the level rises: with caps 10 and 30, going from 9 to 10 in rank 0 moves to
    // rank 1, which then shows 0/20.
    if (CanAdvanced()) ++Info->Rank;
}

std::string MagicCubeItemModel::ScaleStr() const {
    return std::to_string(LV() - PreviousCap()) + "/" + std::to_string(MaxLv() - PreviousCap());
}

float MagicCubeItemModel::Progress() const {
    const int span = MaxLv() - PreviousCap();
    // Equal caps leave a span of 0, which reads as full instead of dividing by zero.
    return span > 0 ? static_cast<float>(LV() - PreviousCap()) / static_cast<float>(span) : 1.0f;
}
