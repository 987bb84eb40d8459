/*
 * Binds the task table's column names to TaskData members, in column order.
 */
#include "core/config/TaskData.h"

std::span<const ConfigField<TaskData>> TaskData::Fields() {
    using R = TaskData;
    // Static, so the returned span outlives the call.
    static const ConfigField<R> fields[] = {
        {"Id", &R::Id},
        {"TaskType", &R::TaskType},
        {"TargetValue", &R::TargetValue},
        {"CustomValue", &R::CustomValue},
        {"RewardType", &R::RewardType},
        {"RewardNum", &R::RewardNum},
    };
    return fields;
}
