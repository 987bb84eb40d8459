/*
 * Binds the task kind table's column names to TaskTypeData members.
 */
#include "core/config/TaskTypeData.h"

std::span<const ConfigField<TaskTypeData>> TaskTypeData::Fields() {
    using R = TaskTypeData;
    // Static, so the span stays valid after returning.
    static const ConfigField<R> fields[] = {
        {"Id", &R::Id},
        {"Notes", &R::Notes},
        {"ImageIndex", &R::ImageIndex},
        {"Info", &R::Info},
    };
    return fields;
}
