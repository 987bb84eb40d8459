/*
 * Gives the loader the columns of a creation row; moving an entry changes which cell fills which
 * field and the header the file needs.
 */
#include "core/config/GearCreatData.h"

std::span<const ConfigField<GearCreatData>> GearCreatData::Fields() {
    using R = GearCreatData;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Name", &R::Name},
        {"Price", &R::Price},
        {"MaxNum", &R::MaxNum},
        {"NormalWeight", &R::NormalWeight},
        {"NormalAD", &R::NormalAD},
        {"HighWeight", &R::HighWeight},
        {"HighAD", &R::HighAD},
    };
    return fields;
}
