/*
 * Lists the columns of EffectInfo for the decoder and JSON writer.
 */
#include "core/config/EffectInfo.h"

std::span<const ConfigField<EffectInfo>> EffectInfo::Fields() {
    using R = EffectInfo;
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Info", &R::Info},
    };
    return fields;
}
