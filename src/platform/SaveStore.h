#pragma once
// The game's save store: records kept as text under their keys in one SQLite file, "save.db" in
// the user-data folder (file 0600 in a 0700 folder).
//
// Every save is one transaction, so a crash or a power cut at any moment leaves either the old
// or the new record. Each save also keeps a copy of the record, and the last few different copies
// of every key stay in the file, so a record that later turns out unreadable can be replaced by
// the newest copy that still reads.
//
// The store verifies what it reads. Every record and copy carries a checksum of its key and text;
// opening runs SQLite's full integrity check (the file is small) and checks that the checksums
// hold, that every key with copies has its record, and that each record is its newest copy. Any
// disagreement is damage: the file is renamed aside, a new file is built from the rows that still
// verify (read from the tables themselves, never through an index that may be damaged; a record
// that does not verify gives way to its newest copy that does), and Problems() says so. Rows that
// do not verify are kept in the new file's table of damaged records. Damaged data is never
// overwritten, and nothing is written into a file that did not verify. Files of the earlier
// format, without checksums, are given them at their first read-write open.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
    // file cannot be opened, another program holds it, or in read-only mode the file is damaged
    // or of an unknown format).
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
    // A record whose checksum does not hold reads as not ok.
    Loaded Load(const std::string& key);
    bool Has(const std::string& key);
    std::vector<std::string> Keys();

    using Record = std::pair<std::string, std::string>; // key, text
    // How a save's commit reaches the disk. Synced waits until the write-ahead log is on the disk:
    // no crash or power cut takes the save back. Buffered leaves the commit with the operating
    // system: a crash of the game loses nothing (another open reads it at once), a power cut or a
    // crash of the whole system may take back the buffered saves since the last synced one, never
    // a part of a save (the file stays whole). A synced save makes the earlier ones durable too.
    // Without a write-ahead log (the browser's files) every save is synced.
    enum class Durability { Synced, Buffered };
    // Writes all records in one transaction; on failure nothing changes. A record whose text is
    // already stored (checksum included) is not written again, and a save that changes nothing
    // writes nothing, unless it is synced and buffered saves wait for their sync. Refused when the
    // store was opened read-only or found damaged while open (it is then closed).
    bool Save(const std::vector<Record>& records, std::string* error = nullptr,
              Durability durability = Durability::Synced);
    bool Save(const std::string& key, const std::string& text, std::string* error = nullptr);
    // Earlier saved texts of a key that verify, newest first (the newest is normally the stored
    // record itself).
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
    // Checks the tables of an open file and brings an earlier format up to date (read-write);
    // empty when all is well, else what is wrong.
    std::string VerifyContent(bool readOnly);
    std::string Migrate();
    bool HoldsNothing(); // no row in any of the store's tables (those that exist)
    bool SetAsideAndRebuild(std::string* error);
    bool Exec(const char* sql, std::string* error = nullptr);
    // Sets how the next commits reach the disk (the connection's synchronous mode).
    bool UseDurability(Durability durability, std::string* error);
    // The statement of sql (one of the save's texts) prepared once while the file is open; null
    // when it cannot be prepared.
    sqlite3_stmt* Prepared(const char* sql);
    // Runs one of the save's texts that gives no rows (its transaction control), kept prepared
    // so that a save does not parse it again.
    bool Run(const char* sql, std::string* error);
    // Closes the store when an operation found the file damaged, so nothing more is written.
    void StopOnDamage(int code, const std::string& what);

    sqlite3* db_ = nullptr;
    bool writable_ = false;
    bool hasSums_ = true; // false for a file of the earlier format opened read-only
    bool logged_ = false;   // the file keeps a write-ahead log (buffered commits are safe)
    bool buffered_ = false; // the connection commits buffered (synchronous NORMAL)
    bool unsynced_ = false; // buffered commits have been made since the last synced one
    std::string path_;
    std::vector<std::string> problems_;
    std::vector<std::pair<const char*, sqlite3_stmt*>> prepared_;
};

} // namespace gc
