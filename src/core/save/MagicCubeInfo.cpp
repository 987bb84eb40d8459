/*
 * Defaults and saved names of the cube items, their times and a flag.
 */
#include "core/save/MagicCubeInfo.h"

#include "core/save/SaveFields.h"

void MagicCubeInfo::InitDefault() {
    for (BaseItemInfo* cube : {&Cube1, &Cube2, &Cube3}) cube->InitDefault();
    CubeTime = {0, 0, 0};
    CanAllActive = true;
}

void MagicCubeInfo::Fields(SaveFields& f) {
    f("Cube1", Cube1);
    f("Cube2", Cube2);
    f("Cube3", Cube3);
    // A loaded list replaces all three times, whatever its length.
    f("CubeTime", CubeTime);
    f("CanAllActive", CanAllActive);
}
