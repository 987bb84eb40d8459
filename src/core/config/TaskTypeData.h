#pragma once
// One kind of task.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct TaskTypeData {
    int Id = 0;
    std::string Notes;
    int ImageIndex = 0;
    std::string Info;

    // A new row with every field copied; its arrays are shared with this row.
    TaskTypeData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<TaskTypeData>> Fields();
};
