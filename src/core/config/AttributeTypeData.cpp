/*
 * Pairs the column names of an attribute row with its members, in a static array that the returned
 * span views.
 */
#include "core/config/AttributeTypeData.h"

std::span<const ConfigField<AttributeTypeData>> AttributeTypeData::Fields() {
    using R = AttributeTypeData;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Name", &R::Name},
        {"tip", &R::tip},
        {"Info", &R::Info},
        {"Type", &R::Type},
        {"IsScale", &R::IsScale},
    };
    return fields;
}
