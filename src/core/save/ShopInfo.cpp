/*
 * Resets the shop record and lists its saved fields; the nested card handles its own reset.
 */
#include "core/save/ShopInfo.h"

#include "core/save/SaveFields.h"

void ShopInfo::InitDefault() {
    UseNum.clear();
    Card.InitDefault();
    CardOpenNum = 0;
}

void ShopInfo::Fields(SaveFields& f) {
    f("UseNum", UseNum);
    f("Card", Card);
    f("CardOpenNum", CardOpenNum);
}
