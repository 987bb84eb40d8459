/*
 * Maps the columns of a card draw rank to their members; the array is static, so the span stays
 * valid after the call.
 */
#include "core/config/CardProbabilityData.h"

std::span<const ConfigField<CardProbabilityData>> CardProbabilityData::Fields() {
    using R = CardProbabilityData;
    static const ConfigField<R> fields[] = {
        {"LV", &R::LV},
        {"MaxExp", &R::MaxExp},
        {"Value0", &R::Value0},
        {"Value1", &R::Value1},
        {"Value2", &R::Value2},
        {"Value3", &R::Value3},
        {"Value4", &R::Value4},
        {"Value5", &R::Value5},
    };
    return fields;
}
