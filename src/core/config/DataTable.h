#pragma once
// A text table: the text split on line feeds; lines that start with "//" and blank lines are
// skipped, every other line is trimmed of spaces and becomes a DataRow. Tabs are kept, so a
// row whose first cells are empty keeps its columns in place. The first line, when it is a
// "//" line, names the columns (tab-separated after the "//"). A UTF-8 byte-order mark at the
// start is skipped.
#include "core/config/DataRow.h"

#include <string>
#include <string_view>
#include <vector>

class DataTable {
public:
    explicit DataTable(std::string_view data);

    std::vector<std::string> Header;
    std::vector<DataRow> Rows;
};
