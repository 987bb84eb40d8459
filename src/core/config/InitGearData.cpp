/*
 * Maps the columns of a starting gear row to its members, in the order in which the cells are
 * pulled.
 */
#include "core/config/InitGearData.h"

std::span<const ConfigField<InitGearData>> InitGearData::Fields() {
    using R = InitGearData;
    static const ConfigField<R> fields[] = {
        {"ConfigID", &R::ConfigID},
        {"CreatID", &R::CreatID},
        {"SeatID", &R::SeatID},
        {"IsAD", &R::IsAD},
        {"CanMove", &R::CanMove},
        {"CustomValue", &R::CustomValue},
    };
    return fields;
}
