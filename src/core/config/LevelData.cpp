/*
 * Binds the level table's column names to LevelData members, in column order.
 */
#include "core/config/LevelData.h"

std::span<const ConfigField<LevelData>> LevelData::Fields() {
    using R = LevelData;
    // Static storage keeps the span valid for the caller; moving an entry changes the column
    // order.
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"GroupID", &R::GroupID},
        {"StepID", &R::StepID},
        {"Name", &R::Name},
        {"LevelType", &R::LevelType},
        {"MapID", &R::MapID},
        {"MapName", &R::MapName},
        {"InitGearID", &R::InitGearID},
        {"Reward1", &R::Reward1},
        {"Reward2", &R::Reward2},
        {"Reward3", &R::Reward3},
    };
    return fields;
}
