/*
 * Binds the item table's column names to ItemData members, in column order.
 */
#include "core/config/ItemData.h"

std::span<const ConfigField<ItemData>> ItemData::Fields() {
    using R = ItemData;
    // Static, so the returned span stays valid after the call.
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Name", &R::Name},
        {"Info", &R::Info},
        {"CanADUP", &R::CanADUP},
        {"MaxLv", &R::MaxLv},
        {"Consume", &R::Consume},
    };
    return fields;
}
