/*
 * Empties the level map on reset and saves it under a single key.
 */
#include "core/save/StudyInfo.h"

#include "core/save/SaveFields.h"

void StudyInfo::InitDefault() { ItemLevels.clear(); }

void StudyInfo::Fields(SaveFields& f) { f("ItemLevels", ItemLevels); }
