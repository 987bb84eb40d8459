#pragma once
// One task.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct TaskData {
    int Id = 0;
    int TaskType = 0;
    int TargetValue = 0;
    std::string CustomValue;
    int RewardType = 0;
    std::string RewardNum;

    // A new row with every field copied; its arrays are shared with this row.
    TaskData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<TaskData>> Fields();
};
