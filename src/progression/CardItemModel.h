#pragma once
// The card-draw level of the shop: every drawn card is one level, and filling a rank's levels
// moves the draw to the next rank at once (the last rank just fills up). Rank caps are the running
// sums of the card table's MaxExp.
#include "core/save/BaseItemInfo.h"
#include "progression/RankCaps.h"

#include <string>


class CardItemModel {
public:
    // info must outlive the model (it is the shop record's card entry).
    void Init(BaseItemInfo* info);

    BaseItemInfo* Info = nullptr;
    RankCaps MaxList;

    int LV() const { return Info->Lv; }
    int Rank() const { return Info->Rank; }
    int MaxLv() const { return MaxList.Cap(Rank()); }
    bool IsMax() const { return LV() >= MaxLv(); }
    bool IsFull() const { return LV() >= MaxList.Last(); }
    bool CanAdvanced() const { return LV() == MaxLv() && Rank() < MaxList.Count() - 1; }
    bool NeedAdvanced() const { return MaxLv() != MaxList.Last(); }
    float Progress() const { return MaxList.Progress(LV(), Rank()); }
    std::string ScaleStr() const { return MaxList.ScaleStr(LV(), Rank()); }

    void AddLV();
    void Advanced();
};
