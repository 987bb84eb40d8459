/*
 * A save record of two text fields, both empty after construction.
 */
#pragma once
// The store account's two identifiers.
#include "core/save/BaseSaveInfo.h"

#include <string>

class TapTapInfo : public BaseSaveInfo {
public:
    static constexpr const char* SaveKey = "TapTapInfo";
    // The qualified call makes plain that no derived override runs during construction.
    TapTapInfo() { TapTapInfo::InitDefault(); }

    std::string OpenID;
    std::string UniontID;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
