/*
 * Splits the text of a table into lines and makes a DataRow of each one that holds data, skipping
 * comments and blank lines. The names in a comment on the first line become the Header.
 */
#include "core/config/DataTable.h"

namespace {

std::string_view Trim(std::string_view s, std::string_view chars) {
    const std::size_t first = s.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

} // namespace

DataTable::DataTable(std::string_view data) {
    // A UTF-8 byte-order mark, as some editors write one, is not part of the first line.
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    std::size_t start = 0;
    // Skipped lines are counted too, so a row's number matches the file.
    for (int line = 1; start <= data.size(); ++line) {
        const std::size_t lf = data.find('\n', start);
        const std::string_view raw = data.substr(start, lf == std::string_view::npos ? lf : lf - start);
        start = lf == std::string_view::npos ? data.size() + 1 : lf + 1;
        // Tabs are kept here, because a leading tab stands for an empty first cell and trimming it
        // would shift the columns.
        const std::string_view text = Trim(raw, " \r");
        if (text.starts_with("//")) {
            if (line == 1)
                for (const std::string& name : DataRow(text.substr(2)).Cells)
                    Header.emplace_back(Trim(name, " \r"));
            continue;
        }
        if (Trim(text, " \t\r").empty()) continue;
        Rows.emplace_back(text, line);
    }
}
