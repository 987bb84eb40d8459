/*
 * Lists the FightGearData columns in a static array, so the returned span stays valid after the
 * call ends.
 */
#include "core/config/FightGearData.h"

std::span<const ConfigField<FightGearData>> FightGearData::Fields() {
    using R = FightGearData;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"FuncID", &R::FuncID},
        {"Name", &R::Name},
        {"TipInfo", &R::TipInfo},
        {"Info", &R::Info},
        {"LevelID", &R::LevelID},
    };
    return fields;
}
