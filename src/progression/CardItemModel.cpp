/*
 * Counts drawn cards as levels and moves to the next rank in the same AddLV call that fills the
 * current one. Init must run first, because it sets the record and the rank caps that the checks
 * read.
 */
#include "progression/CardItemModel.h"

#include "core/Analytics.h"
#include "core/DataContral.h"

void CardItemModel::Init(BaseItemInfo* info) {
    Info = info;
    std::vector<int> steps;
    for (const CardProbabilityData& row : DataContral::ExcleData().m_CardProbabilityData) steps.push_back(row.MaxExp);
    MaxList = RankCaps::RunningSums(steps, false);
}

void CardItemModel::AddLV() {
    // At the cap of the last rank the level stays where it is.
    if (LV() < MaxLv()) Info->Lv += 1;
    if (CanAdvanced()) Advanced();
}

void CardItemModel::Advanced() {
    Info->Rank += 1;
    Analytics::Report("card", {{"number", Rank()}});
}
