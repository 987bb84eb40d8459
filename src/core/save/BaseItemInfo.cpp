/*
 * Gives an item's rank and level their defaults and saved names.
 */
#include "core/save/BaseItemInfo.h"

#include "core/save/SaveFields.h"

void BaseItemInfo::InitDefault() {
    Rank = 0;
    Lv = 0;
}

void BaseItemInfo::Fields(SaveFields& f) {
    f("Rank", Rank);
    f("Lv", Lv);
}
