/*
 * Resets both identifiers to empty text and lists them under their save keys.
 */
#include "core/save/TapTapInfo.h"

#include "core/save/SaveFields.h"

void TapTapInfo::InitDefault() {
    OpenID.clear();
    UniontID.clear();
}

void TapTapInfo::Fields(SaveFields& f) {
    f("OpenID", OpenID);
    f("UniontID", UniontID);
}
