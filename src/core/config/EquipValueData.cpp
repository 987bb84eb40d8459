/*
 * Lists the EquipValueData columns as pairs of a float Value and an int Card for nine equipment
 * ids, 101 to 303. The checker looks these columns up by item id, so item 203 needs both Value_203
 * and Card_203 here.
 */
#include "core/config/EquipValueData.h"

std::span<const ConfigField<EquipValueData>> EquipValueData::Fields() {
    using R = EquipValueData;
    static const ConfigField<R> fields[] = {
        {"Value_101", &R::Value_101},
        {"Card_101", &R::Card_101},
        {"Value_102", &R::Value_102},
        {"Card_102", &R::Card_102},
        {"Value_103", &R::Value_103},
        {"Card_103", &R::Card_103},
        {"Value_201", &R::Value_201},
        {"Card_201", &R::Card_201},
        {"Value_202", &R::Value_202},
        {"Card_202", &R::Card_202},
        {"Value_203", &R::Value_203},
        {"Card_203", &R::Card_203},
        {"Value_301", &R::Value_301},
        {"Card_301", &R::Card_301},
        {"Value_302", &R::Value_302},
        {"Card_302", &R::Card_302},
        {"Value_303", &R::Value_303},
        {"Card_303", &R::Card_303},
    };
    return fields;
}
