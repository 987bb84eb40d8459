#pragma once
// One rank of the card draw; row index = rank.
#include "core/config/ConfigField.h"

#include <span>

struct CardProbabilityData {
    int LV = 0;
    int MaxExp = 0;
    float Value0 = 0;
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;
    float Value4 = 0;
    float Value5 = 0;

    // A new row with every field copied; its arrays are shared with this row.
    CardProbabilityData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<CardProbabilityData>> Fields();
};
