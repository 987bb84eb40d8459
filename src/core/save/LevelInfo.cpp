/*
 * Saves one list of box states, three times -1 by default.
 */
#include "core/save/LevelInfo.h"

#include "core/save/SaveFields.h"

void LevelInfo::InitDefault() { PartState = {-1, -1, -1}; }

void LevelInfo::Fields(SaveFields& f) { f("PartState", PartState); }
