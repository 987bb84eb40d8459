/*
 * Reads each table's text file into the rows that its descriptor points at, collecting whatever is
 * wrong as faults instead of stopping. LoadTables visits the tables; LoadTable checks one header,
 * builds the rows by position and keeps their line numbers for later messages.
 */
#include "core/config/GameConfigurationsHelper.h"

#include "core/config/DataTable.h"

#include <fstream>
#include <sstream>

namespace {

template <class Row>
void LoadTable(const std::string& dir, const ConfigTable<Row>& table, GameConfigurations& doc,
               ConfigSourceMap& sources, std::vector<ConfigFault>& faults) {
    const std::string file = dir + "/" + table.Name + ".tsv";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.push_back({file, "missing (every table needs its file, even when it has no rows)"});
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const DataTable data(text.str());

    const auto fields = Row::Fields();
    std::string expected;
    for (const auto& field : fields) expected += (expected.empty() ? "" : " ") + std::string(field.Name);
    bool headerOk = data.Header.size() == fields.size();
    // The size test comes first, so names are compared only when both lists are equally long. A
    // wrong header does not end the load: the rows are still read by position.
    for (std::size_t i = 0; headerOk && i < fields.size(); ++i) headerOk = data.Header[i] == fields[i].Name;
    if (!headerOk) faults.push_back({file + ":1", "the first line must be \"//\" and the column names " + expected});

    auto& rows = doc.*table.Rows;
    auto& source = sources.Tables[table.Name];
    source.File = file;
    // Takes a copy because Get needs a row it can change; the errors must be read after that call.
    for (DataRow row : data.Rows) {
        rows.push_back(GameConfigurationsHelper::Get<Row>(row));
        source.Lines.push_back(row.Line);
        const std::string at = file + ":" + std::to_string(row.Line);
        for (const auto& error : row.Errors)
            faults.push_back({at + ": column " + std::to_string(error.Column) + " (" + fields[error.Column - 1].Name + ")",
                              error.Message});
        if (row.Cells.size() > fields.size())
            faults.push_back({at + ": column " + std::to_string(fields.size() + 1),
                              "more cells than the " + std::to_string(fields.size()) + " columns of " + table.Name});
    }
}

} // namespace

bool GameConfigurationsHelper::LoadTables(const std::string& dir, GameConfigurations& doc, ConfigSourceMap& sources,
                                          std::vector<ConfigFault>& faults) {
    // Only faults added here count: if the list already holds 2 and still holds 2 afterwards, the
    // result is true.
    const std::size_t before = faults.size();
    GameConfigurations::VisitTables([&](auto table) { LoadTable(dir, table, doc, sources, faults); });
    return faults.size() == before;
}
