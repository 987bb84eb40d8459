/*
 * Binds the research table's column names to StudyItemData members, in column order.
 */
#include "core/config/StudyItemData.h"

std::span<const ConfigField<StudyItemData>> StudyItemData::Fields() {
    using R = StudyItemData;
    // The order here is the column order, not the member order's concern.
    static const ConfigField<R> fields[] = {
        {"ID", &R::ID},
        {"Attribute", &R::Attribute},
        {"Info", &R::Info},
        {"Name", &R::Name},
        {"ConditionID", &R::ConditionID},
        {"Consume", &R::Consume},
        {"AttributeValue", &R::AttributeValue},
    };
    return fields;
}
