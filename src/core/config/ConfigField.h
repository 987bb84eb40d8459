#pragma once
// One field of a configuration row type: its name and where it lives in the row. Each row type
// lists its fields in tag order; that one list drives the text-table columns, the conversion to
// and from the decoded document, and finding a column by its name ("Num_" + enemy type).
#include "core/config/ConfigArray.h"

#include <string>
#include <string_view>
#include <variant>

template <class Row>
struct ConfigField {
    using Member = std::variant<int Row::*, float Row::*, bool Row::*, std::string Row::*, ConfigArray<int> Row::*,
                                ConfigArray<float> Row::*>;
    const char* Name;
    Member Ptr;
};

// The position of the field called name among the row type's fields, or -1.
template <class Row>
int FieldIndex(std::string_view name) {
    int i = 0;
    for (const auto& field : Row::Fields()) {
        if (field.Name == name) return i;
        ++i;
    }
    return -1;
}

// The value of the field called name, or null when the row type has no field of that name and
// type.
template <class T, class Row>
const T* FindField(const Row& row, std::string_view name) {
    for (const auto& field : Row::Fields()) {
        if (field.Name != name) continue;
        if (auto member = std::get_if<T Row::*>(&field.Ptr)) return &(row.**member);
        return nullptr;
    }
    return nullptr;
}
