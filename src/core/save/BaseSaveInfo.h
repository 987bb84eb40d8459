#pragma once
// Base of every save record. A record is stored as JSON text by field name; loading merges the
// stored text into a freshly defaulted record, so fields added in a later version keep their
// defaults and fields that no longer exist are ignored.
#include <nlohmann/json.hpp>
#include <string>

class SaveFields;

class BaseSaveInfo {
public:
    virtual ~BaseSaveInfo() = default;

    // Sets every field to its default; owned sub-records are created and defaulted too.
    virtual void InitDefault() = 0;

    // Merges loaded data into this record: first InitDefault, then every field of this record
    // that the data holds under the same name. A sub-record is merged the same way; a list of
    // records is merged element by element and grows when the data holds more; every other value
    // (numbers, text, plain lists, dictionaries) is replaced by the loaded one, even an empty list.
    // Null data leaves the defaults. Returns false, with the reason, when the data does not have
    // this record's shape (a field of the wrong type); the record must not be used then.
    bool Fill(const nlohmann::json& data, std::string* error = nullptr, const std::string& path = "");

    // The record as stored: every field by name, sub-records nested.
    nlohmann::json ToJson() const;

    // Lists the stored fields by name, for both reading and writing.
    virtual void Fields(SaveFields& fields) = 0;

protected:
    BaseSaveInfo() = default;
    BaseSaveInfo(const BaseSaveInfo&) = default;
    BaseSaveInfo& operator=(const BaseSaveInfo&) = default;
};
