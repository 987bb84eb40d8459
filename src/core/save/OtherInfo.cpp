/*
 * Saves one time value, 0 by default, by name.
 */
#include "core/save/OtherInfo.h"

#include "core/save/SaveFields.h"

void OtherInfo::InitDefault() { TentacleBuffTime = 0; }

void OtherInfo::Fields(SaveFields& f) { f("TentacleBuffTime", TentacleBuffTime); }
