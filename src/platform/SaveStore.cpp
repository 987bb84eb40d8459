#include "platform/SaveStore.h"

#include "platform/Paths.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gc {
namespace {

constexpr int kBusyTimeoutMs = 500;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS copies(key TEXT NOT NULL, seq INTEGER NOT NULL, value BLOB NOT NULL,
                                  PRIMARY KEY(key, seq));
CREATE TABLE IF NOT EXISTS damaged(id INTEGER PRIMARY KEY, key TEXT NOT NULL, value BLOB NOT NULL,
                                   reason TEXT NOT NULL, found INTEGER NOT NULL);
)";

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, const std::string& text) {
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int i, const std::string& bytes) {
        sqlite3_bind_blob(stmt_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, sqlite3_int64 n) {
        sqlite3_bind_int64(stmt_, i, n);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : sqlite3_errcode(db_); }
    std::string Text(int col) const {
        const void* p = sqlite3_column_blob(stmt_, col);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }
    sqlite3_int64 Int(int col) const { return sqlite3_column_int64(stmt_, col); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Creates an empty file that only the owner may read and write.
bool CreatePrivateFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}

std::string UriOf(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// A free name beside the file for keeping damaged data: save.db.damaged-20260101-120000[-n].
std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = path + ".damaged-" + stamp;
    for (int n = 2; Exists(name); ++n) name = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return name;
}

struct Salvage {
    std::vector<SaveStore::Record> records;
    std::vector<SaveStore::Record> copies; // in saving order
};

// Reads whatever rows can still be read from a damaged file, without changing it.
Salvage ReadWhatRemains(const std::string& path) {
    Salvage found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        // A file shorter than its header says is refused unless the schema is taken as it is;
        // the connection is read-only, so this changes nothing.
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        Statement records(db, "SELECT key, value FROM records");
        while (records.Ok() && records.Step() == SQLITE_ROW) found.records.emplace_back(records.Text(0), records.Text(1));
        Statement copies(db, "SELECT key, value FROM copies ORDER BY key, seq");
        while (copies.Ok() && copies.Step() == SQLITE_ROW) found.copies.emplace_back(copies.Text(0), copies.Text(1));
    }
    sqlite3_close_v2(db);
    return found;
}

} // namespace

SaveStore::~SaveStore() { Close(); }

void SaveStore::Close() {
    // close_v2 waits for statements still in scope to be finalised before it lets go.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SaveStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SaveStore::Open(const std::string& dir, Mode mode, std::string* error) {
    Close();
    problems_.clear();
    path_ = dir + "/" + FileName;
    const bool readOnly = mode == Mode::ReadOnly;
    if (readOnly && !Exists(path_)) return true; // nothing saved yet
    if (!readOnly) {
        if (!Paths::MakeDirs(dir, error)) return false;
        if (!Exists(path_) && !CreatePrivateFile(path_, error)) return false;
        ::chmod(path_.c_str(), 0600);
    }
    bool damaged = false;
    if (OpenFile(readOnly, error, &damaged)) return true;
    if (!damaged || readOnly) return false;
    return SetAsideAndRebuild(error);
}

bool SaveStore::OpenFile(bool readOnly, std::string* error, bool* damaged) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    std::string why;
    auto fail = [&](int code, const std::string& message) {
        *damaged = IsDamage(code);
        if (error) *error = path_ + ": " + message;
        Close();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The write-ahead log keeps every committed save safe through a crash; FULL syncs it at
    // each commit, so a power cut cannot take back a save that was reported done.
    if (!readOnly && !Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", &why))
        return fail(sqlite3_extended_errcode(db_), why);
    Statement check(db_, "PRAGMA quick_check");
    rc = check.Step();
    if (rc != SQLITE_ROW) return fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    if (const std::string verdict = check.Text(0); verdict != "ok") return fail(SQLITE_CORRUPT, "damaged: " + verdict);
    if (!readOnly) {
        if (!Exec(kSchema, &why)) return fail(sqlite3_extended_errcode(db_), why);
        return true;
    }
    // A file that never held a save reads as an empty store.
    Statement tables(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'records'");
    if (tables.Step() != SQLITE_ROW) Close();
    return true;
}

bool SaveStore::SetAsideAndRebuild(std::string* error) {
    const std::string aside = AsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        if (error) *error = "cannot move the damaged " + path_ + " aside: " + std::strerror(errno);
        return false;
    }
    for (const char* extra : {"-wal", "-shm"})
        if (Exists(path_ + extra)) std::rename((path_ + extra).c_str(), (aside + extra).c_str());
    const Salvage found = ReadWhatRemains(aside);
    problems_.push_back("the save file " + path_ + " could not be read; it is kept as " + aside + " and " +
                        std::to_string(found.records.size()) + " records and " + std::to_string(found.copies.size()) +
                        " copies were recovered from it");
    bool damaged = false;
    if (!CreatePrivateFile(path_, error) || !OpenFile(false, error, &damaged)) return false;
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    for (const auto& [key, value] : found.copies) {
        Statement add(db_, "INSERT INTO copies(key, seq, value) "
                           "SELECT ?1, COALESCE(MAX(seq), 0) + 1, ?2 FROM copies WHERE key = ?1");
        add.Bind(1, key).BindBlob(2, value).Step();
    }
    for (const auto& [key, value] : found.records) {
        Statement add(db_, "INSERT OR REPLACE INTO records(key, value) VALUES(?1, ?2)");
        add.Bind(1, key).BindBlob(2, value).Step();
    }
    return Exec("COMMIT", error);
}

SaveStore::Loaded SaveStore::Load(const std::string& key) {
    Loaded loaded;
    if (!db_) return loaded;
    Statement get(db_, "SELECT value FROM records WHERE key = ?1");
    const int rc = get.Bind(1, key).Step();
    if (rc == SQLITE_ROW) {
        loaded.text = get.Text(0);
    } else if (rc != SQLITE_DONE) {
        loaded.ok = false;
        loaded.error = sqlite3_errmsg(db_);
    }
    return loaded;
}

bool SaveStore::Has(const std::string& key) { return Load(key).text.has_value(); }

std::vector<std::string> SaveStore::Keys() {
    std::vector<std::string> keys;
    if (!db_) return keys;
    Statement all(db_, "SELECT key FROM records ORDER BY key");
    while (all.Step() == SQLITE_ROW) keys.push_back(all.Text(0));
    return keys;
}

bool SaveStore::Save(const std::string& key, const std::string& text, std::string* error) {
    return Save(std::vector<Record>{{key, text}}, error);
}

bool SaveStore::Save(const std::vector<Record>& records, std::string* error) {
    if (!db_) {
        if (error) *error = "the save store is not open";
        return false;
    }
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = true;
    for (const auto& [key, text] : records) {
        Statement put(db_, "INSERT INTO records(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        ok = put.Bind(1, key).BindBlob(2, text).Step() == SQLITE_DONE;
        // A copy only when the text changed, so the kept copies are different states.
        Statement last(db_, "SELECT seq, value FROM copies WHERE key = ?1 ORDER BY seq DESC LIMIT 1");
        const int rc = ok ? last.Bind(1, key).Step() : SQLITE_ERROR;
        ok = ok && (rc == SQLITE_ROW || rc == SQLITE_DONE);
        if (ok && (rc == SQLITE_DONE || last.Text(1) != text)) {
            const sqlite3_int64 seq = rc == SQLITE_ROW ? last.Int(0) + 1 : 1;
            Statement add(db_, "INSERT INTO copies(key, seq, value) VALUES(?1, ?2, ?3)");
            Statement trim(db_, "DELETE FROM copies WHERE key = ?1 AND seq <= ?2");
            ok = add.Bind(1, key).Bind(2, seq).BindBlob(3, text).Step() == SQLITE_DONE &&
                 trim.Bind(1, key).Bind(2, seq - kCopies).Step() == SQLITE_DONE;
        }
        if (!ok) break;
    }
    if (ok && Exec("COMMIT", error)) return true;
    if (ok) {
        Exec("ROLLBACK");
        return false;
    }
    if (error) *error = sqlite3_errmsg(db_);
    Exec("ROLLBACK");
    return false;
}

std::vector<std::string> SaveStore::Copies(const std::string& key) {
    std::vector<std::string> texts;
    if (!db_) return texts;
    Statement all(db_, "SELECT value FROM copies WHERE key = ?1 ORDER BY seq DESC");
    all.Bind(1, key);
    while (all.Step() == SQLITE_ROW) texts.push_back(all.Text(0));
    return texts;
}

bool SaveStore::KeepAside(const std::string& key, const std::string& bytes, const std::string& reason) {
    if (!db_) return false;
    Statement add(db_, "INSERT INTO damaged(key, value, reason, found) VALUES(?1, ?2, ?3, ?4)");
    return add.Bind(1, key).BindBlob(2, bytes).Bind(3, reason).Bind(4, static_cast<sqlite3_int64>(std::time(nullptr))).Step() ==
           SQLITE_DONE;
}

std::vector<SaveStore::Kept> SaveStore::KeptAside() {
    std::vector<Kept> kept;
    if (!db_) return kept;
    Statement all(db_, "SELECT key, value, reason FROM damaged ORDER BY id");
    while (all.Step() == SQLITE_ROW) kept.push_back({all.Text(0), all.Text(1), all.Text(2)});
    return kept;
}

} // namespace gc
