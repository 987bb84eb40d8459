/*
 * Binds the cube table's column names to MagicCubeData members.
 */
#include "core/config/MagicCubeData.h"

std::span<const ConfigField<MagicCubeData>> MagicCubeData::Fields() {
    using R = MagicCubeData;
    // Built on the first call and shared by later ones.
    static const ConfigField<R> fields[] = {
        {"LV", &R::LV},
        {"Cube1", &R::Cube1},
        {"Cube2", &R::Cube2},
        {"Cube3", &R::Cube3},
    };
    return fields;
}
