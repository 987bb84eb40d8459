/*
 * Lists the EquipItemData columns; decoding picks them by position and JSON by name, so order and
 * spelling both matter.
 */
#include "core/config/EquipItemData.h"

std::span<const ConfigField<EquipItemData>> EquipItemData::Fields() {
    using R = EquipItemData;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"AttributeID", &R::AttributeID},
        {"Name", &R::Name},
        {"IconName", &R::IconName},
        {"Rank", &R::Rank},
        {"EffectLv", &R::EffectLv},
        {"EffectID", &R::EffectID},
    };
    return fields;
}
