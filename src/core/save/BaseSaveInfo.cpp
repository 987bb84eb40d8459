/*
 * Loads and stores a record through its own Fields list: Fill resets the record and merges JSON
 * into it, ToJson writes it out.
 */
#include "core/save/BaseSaveInfo.h"

#include "core/save/SaveFields.h"

bool BaseSaveInfo::Fill(const nlohmann::json& data, std::string* error, const std::string& path) {
    // Runs before the null test, so null data also wipes whatever the record held.
    InitDefault();
    if (data.is_null()) return true;
    if (!data.is_object()) {
        if (error) *error = (path.empty() ? std::string("the record") : path) + " is not a record";
        return false;
    }
    SaveFields reader(data, path);
    Fields(reader);
    // The reader keeps its first error, which becomes the reason here.
    if (reader.Error().empty()) return true;
    if (error) *error = reader.Error();
    return false;
}

nlohmann::json BaseSaveInfo::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    SaveFields writer(out);
    // Writing only reads the fields; the one field list serves both directions.
    const_cast<BaseSaveInfo*>(this)->Fields(writer);
    return out;
}
