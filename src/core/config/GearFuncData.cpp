/*
 * Ties each column name of a function gear row to its member. The array is static because the
 * returned span only points at it.
 */
#include "core/config/GearFuncData.h"

std::span<const ConfigField<GearFuncData>> GearFuncData::Fields() {
    using R = GearFuncData;
    static const ConfigField<R> fields[] = {
        {"FuncID", &R::FuncID},
        {"Name", &R::Name},
        {"GearImage", &R::GearImage},
        {"MainImage", &R::MainImage},
        {"Info", &R::Info},
        {"BaseSpeed", &R::BaseSpeed},
        {"Value1", &R::Value1},
        {"Value2", &R::Value2},
        {"Value3", &R::Value3},
        {"Value4", &R::Value4},
    };
    return fields;
}
