#pragma once
// One redeemed code; a daily code's reward comes back at the first start of each new day.
#include "core/save/BaseSaveInfo.h"

#include <string>

class CDKEYConfig : public BaseSaveInfo {
public:
    CDKEYConfig() { CDKEYConfig::InitDefault(); }

    bool IsDayRefresh;
    std::string Key;
    bool hasReward;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
