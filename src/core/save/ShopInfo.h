#pragma once
// Shop daily counters and the card level; part of the player record.
#include "core/save/BaseItemInfo.h"

#include <map>
#include <string>

class ShopInfo : public BaseSaveInfo {
public:
    ShopInfo() { ShopInfo::InitDefault(); }

    std::map<std::string, int> UseNum;
    BaseItemInfo Card;
    int CardOpenNum;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
