#pragma once
// One research item.
#include "core/config/ConfigField.h"

#include <span>
#include <string>

struct StudyItemData {
    int ID = 0;
    int Attribute = 0;
    std::string Info;
    std::string Name;
    ConfigArray<int> ConditionID;
    ConfigArray<int> Consume;
    ConfigArray<float> AttributeValue;

    // A new row with every field copied; its arrays are shared with this row.
    StudyItemData Clone() const { return *this; }
    // The fields in tag order (the columns of the text table).
    static std::span<const ConfigField<StudyItemData>> Fields();
};
