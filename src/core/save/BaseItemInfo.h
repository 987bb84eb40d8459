#pragma once
// The level and rank of one upgradable item.
#include "core/save/BaseSaveInfo.h"

class BaseItemInfo : public BaseSaveInfo {
public:
    BaseItemInfo() { BaseItemInfo::InitDefault(); }

    int Rank;
    int Lv;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
