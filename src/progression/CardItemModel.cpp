#include "progression/CardItemModel.h"

#include "core/DataContral.h"
#include "platform/Log.h"

void CardItemModel::Init(BaseItemInfo* info) {
    Info = info;
    std::vector<int> steps;
    for (const CardProbabilityData& row : DataContral::ExcleData().m_CardProbabilityData) steps.push_back(row.MaxExp);
    MaxList = RankCaps::RunningSums(steps, false);
}

void CardItemModel::AddLV() {
    if (LV() < MaxLv()) Info->Lv += 1;
    if (CanAdvanced()) Advanced();
}

void CardItemModel::Advanced() {
    Info->Rank += 1;
    const std::map<std::string, int> params{{"number", Rank()}};
    if (SendEvent) {
        SendEvent("card", params);
    } else {
        gc::Log::Info("card number " + std::to_string(Rank()) + " [placeholder: no analytics service yet]");
    }
}
