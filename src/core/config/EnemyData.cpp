/*
 * Lists the EnemyData columns; their positions must match the schema, as decoding picks fields by
 * index.
 */
#include "core/config/EnemyData.h"

std::span<const ConfigField<EnemyData>> EnemyData::Fields() {
    using R = EnemyData;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Type", &R::Type},
        {"AttRange", &R::AttRange},
        {"AttSpeed", &R::AttSpeed},
        {"MoveSpeed", &R::MoveSpeed},
    };
    return fields;
}
