/*
 * Joins a level's configuration row with its saved box states. Init must succeed before the other
 * methods are used, since they read Data and Info without checking them.
 */
#include "progression/LevelModel.h"

#include "core/Const.h"
#include "core/DataContral.h"

#include <algorithm>

bool LevelModel::Init(LevelInfo& info, int index) {
    Info = &info;
    Index = index;
    Data = DataContral::ExcleData().GetLevelData(index);
    if (!Data) return false;
    InitData();
    return true;
}

void LevelModel::InitData() {
    Area.clear();
    for (const AreaConfigData* row : DataContral::ExcleData().GetAreaConfigDatas(Data->MapID)) Area.emplace_back(*row);
}

void LevelModel::SetNode(int nodeIndex) {
    for (std::size_t i = 0; i < Const::BoxRewardNode.size(); ++i) {
        const int box = static_cast<int>(i);
        // nodeIndex counts from 0, so a box set at 5 is reached with nodeIndex 4. Testing for -1
        // keeps an opened box from falling back to 0 and becoming openable again.
        if (nodeIndex + 1 >= Const::BoxRewardNode[i] && GetPartState(box) == -1) SetPartState(box, 0);
    }
}

int LevelModel::GetPartState(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Info->PartState.size()) return -1;
    return Info->PartState[index];
}

void LevelModel::SetPartState(int index, int value) {
    if (index < 0 || index >= static_cast<int>(Const::BoxRewardNode.size())) return;
    // New entries start at -1, so writing box 2 into an empty record leaves boxes 0 and 1 not
    // reached.
    if (static_cast<std::size_t>(index) >= Info->PartState.size()) Info->PartState.resize(index + 1, -1);
    Info->PartState[index] = value;
}

std::vector<float> LevelModel::GetBoxReward(int index) const {
    switch (index) {
    case 0: return Data->Reward1.ToVector();
    case 1: return Data->Reward2.ToVector();
    case 2: return Data->Reward3.ToVector();
    default: return {};
    }
}

bool LevelModel::HasReward() const {
    if (Data->ID == 1) return false;
    for (int i = 0; i < static_cast<int>(Const::BoxRewardNode.size()); ++i)
        if (GetPartState(i) == 0) return true;
    return false;
}
