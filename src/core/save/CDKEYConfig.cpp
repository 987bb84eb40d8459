/*
 * Defaults and saved names of a code record; a new one has an empty key and no reward.
 */
#include "core/save/CDKEYConfig.h"

#include "core/save/SaveFields.h"

void CDKEYConfig::InitDefault() {
    IsDayRefresh = false;
    Key.clear();
    hasReward = false;
}

void CDKEYConfig::Fields(SaveFields& f) {
    f("IsDayRefresh", IsDayRefresh);
    f("Key", Key);
    f("hasReward", hasReward);
}
