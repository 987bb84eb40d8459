#pragma once
// Where the rows of a configuration came from, so that a fault can name the file, line and
// column. A document decoded from its binary form has no source map; faults then name the
// table, the row position and the field.
#include <map>
#include <string>
#include <vector>

struct ConfigSourceMap {
    struct Table {
        std::string File;
        std::vector<int> Lines; // line number of each row, in row order
    };
    // By row type name ("LevelData").
    std::map<std::string, Table> Tables;

    // "file:line: column c (Field)" or, without a source, "m_Table[row].Field". column is
    // 1-based; 0 names the row only.
    std::string Locate(const std::string& table, std::size_t row, int column, const std::string& field) const {
        auto it = Tables.find(table);
        if (it != Tables.end() && row < it->second.Lines.size()) {
            std::string where = it->second.File + ":" + std::to_string(it->second.Lines[row]);
            if (column > 0) where += ": column " + std::to_string(column) + " (" + field + ")";
            return where;
        }
        std::string where = "m_" + table + "[" + std::to_string(row) + "]";
        if (!field.empty()) where += "." + field;
        return where;
    }
};
