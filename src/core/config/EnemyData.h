#pragma once
// Movement and attack numbers of one enemy kind.
#include "core/config/ConfigField.h"

#include <span>

struct EnemyData {
    int ID = 0;
    int Type = 0;
    float AttRange = 0;
    float AttSpeed = 0;
    float MoveSpeed = 0;

    // A new row with every field copied; its arrays are shared with this row.
    EnemyData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<EnemyData>> Fields();
};
