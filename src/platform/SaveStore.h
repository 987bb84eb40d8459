#pragma once
// The game's save store: records kept as text under their keys in one SQLite file, "save.db" in
// the user-data folder (file 0600 in a 0700 folder).
//
// Every save is one transaction, so a crash or a power cut at any moment leaves either the old
// or the new record. Each save also keeps a copy of the record, and the last few different copies
// of every key stay in the file, so a record that later turns out unreadable can be replaced by
// the newest copy that still reads. Damaged data is never overwritten: a damaged record's bytes
// are kept in a table of their own, and a file that cannot be read as a database is renamed aside
// and replaced by a new file holding whatever could still be read from it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace gc {

class SaveStore {
public:
    static constexpr const char* FileName = "save.db";
    // How many different earlier copies of each record are kept.
    static constexpr int kCopies = 3;

    enum class Mode {
        ReadWrite, // creates the file when missing and sets a damaged file aside
        ReadOnly,  // changes nothing; a missing file reads as an empty store
    };

    SaveStore() = default;
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Opens the store in dir. False, with the reason, when there is no usable store (the folder or
    // file cannot be opened, another program holds it, or in read-only mode the file is damaged).
    bool Open(const std::string& dir, Mode mode = Mode::ReadWrite, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& FilePath() const { return path_; }
    // What opening found wrong with the file and what was done about it, one line each.
    const std::vector<std::string>& Problems() const { return problems_; }

    struct Loaded {
        bool ok = true;                  // false when the record could not be read
        std::optional<std::string> text; // empty when the key is not stored
        std::string error;
    };
    Loaded Load(const std::string& key);
    bool Has(const std::string& key);
    std::vector<std::string> Keys();

    using Record = std::pair<std::string, std::string>; // key, text
    // Writes all records in one transaction; on failure nothing changes.
    bool Save(const std::vector<Record>& records, std::string* error = nullptr);
    bool Save(const std::string& key, const std::string& text, std::string* error = nullptr);
    // Earlier saved texts of a key, newest first (the newest is normally the stored record itself).
    std::vector<std::string> Copies(const std::string& key);
    // Keeps the bytes of a damaged record aside for good, with the reason.
    bool KeepAside(const std::string& key, const std::string& bytes, const std::string& reason);
    struct Kept {
        std::string key, bytes, reason;
    };
    // The damaged records kept aside, oldest first.
    std::vector<Kept> KeptAside();

private:
    bool OpenFile(bool readOnly, std::string* error, bool* damaged);
    bool SetAsideAndRebuild(std::string* error);
    bool Exec(const char* sql, std::string* error = nullptr);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::vector<std::string> problems_;
};

} // namespace gc
