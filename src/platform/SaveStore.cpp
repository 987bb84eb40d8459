#include "platform/SaveStore.h"

#include "platform/Paths.h"
#include "platform/StorageSync.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gc {
namespace {

constexpr int kBusyTimeoutMs = 500;

// The file format, kept in the file header's user version. 0 is the earlier format, whose rows
// carry no checksum.
constexpr int kFormat = 2;

// A new file's tables, made in one transaction so a start cut short leaves none or all. Tables
// left empty by a start of the earlier format that was cut short go first.
constexpr const char* kSchema = R"(
BEGIN IMMEDIATE;
DROP TABLE IF EXISTS records;
DROP TABLE IF EXISTS copies;
DROP TABLE IF EXISTS damaged;
CREATE TABLE records(key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL, sum INTEGER);
CREATE TABLE copies(key TEXT NOT NULL, seq INTEGER NOT NULL, value BLOB NOT NULL, sum INTEGER, PRIMARY KEY(key, seq));
CREATE TABLE damaged(id INTEGER PRIMARY KEY, key TEXT NOT NULL, value BLOB NOT NULL, reason TEXT NOT NULL,
                     found INTEGER NOT NULL);
PRAGMA user_version = 2;
COMMIT;
)";

// How many faults of one kind a message names before it only counts the rest.
constexpr std::size_t kNamedFaults = 3;

// FNV-1a over the key, a zero byte and the text. Any single changed byte changes the sum (each
// step is a bijection of the state), and the key is covered so a row cannot change owner.
sqlite3_int64 Checksum(const std::string& key, const std::string& value) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (unsigned char c : key) add(c);
    add(0);
    for (unsigned char c : value) add(c);
    return static_cast<sqlite3_int64>(h);
}

// What every save runs, kept prepared while the store is open (preparing them took a quarter of a
// save's processor time).
constexpr const char* kPut = "INSERT INTO records(key, value, sum) VALUES(?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value, sum = excluded.sum";
constexpr const char* kStored = "SELECT value, sum FROM records WHERE key = ?1";
constexpr const char* kLastCopy = "SELECT seq, value FROM copies WHERE key = ?1 ORDER BY seq DESC LIMIT 1";
constexpr const char* kAddCopy = "INSERT INTO copies(key, seq, value, sum) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kTrimCopies = "DELETE FROM copies WHERE key = ?1 AND seq <= ?2";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

// One prepared statement, finalised when it goes out of scope; or one the store keeps prepared,
// reset for its next use instead.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    Statement(sqlite3* db, sqlite3_stmt* kept) : db_(db), stmt_(kept), kept_(true) {}
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(stmt_);
        } else if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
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
    bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool kept_ = false;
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

// What is wrong with the first 100 bytes of a database file, empty when nothing is (or when the
// file is empty, as a new one is). SQLite refuses some of these fields only when it writes, or
// calls others a plain error, so they are checked here and called damage.
std::string HeaderFault(const std::string& path) {
    unsigned char h[100];
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    const std::size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    if (n == 0) return {};
    if (n < sizeof h || std::memcmp(h, "SQLite format 3", 16) != 0) return "the file does not start as a database";
    const unsigned pageSize = h[16] << 8 | h[17];
    const unsigned schema = static_cast<unsigned>(h[44]) << 24 | h[45] << 16 | h[46] << 8 | h[47];
    if (pageSize != 1 && (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)) return "its page size is not valid";
    if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2) return "its read and write versions are not valid";
    if (schema > 4) return "its schema format is not valid"; // 0 before the first table
    return {};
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

// One stored row as read back: a record (seq 0) or a copy.
struct Row {
    std::string key, value;
    sqlite3_int64 seq = 0;
    bool verified = true;
};

// Whether the row's checksum holds (a row without one verifies only in a file without sums).
bool Verifies(const Statement& row, int sumCol, bool hasSums, const std::string& key, const std::string& value) {
    if (!hasSums) return true;
    return !row.IsNull(sumCol) && row.Int(sumCol) == Checksum(key, value);
}

// "a, b, c and 2 more"
std::string NameSome(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kNamedFaults; ++i) text += (i ? "; " : "") + items[i];
    if (items.size() > kNamedFaults) text += "; and " + std::to_string(items.size() - kNamedFaults) + " more";
    return text;
}

struct Salvage {
    std::vector<Row> records, copies;
    std::vector<SaveStore::Kept> kept; // earlier damaged rows, and rows that no longer verify
};

// Reads whatever rows can still be read from a damaged file, without changing it. The tables
// are walked themselves (NOT INDEXED), from both ends, so a damaged index cannot hide a row and
// a damaged page in the middle hides only the rows on it.
Salvage ReadWhatRemains(const std::string& path) {
    Salvage found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        // A file shorter than its header says is refused unless the schema is taken as it is;
        // the connection is read-only, so this changes nothing.
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        auto scan = [db](const std::string& table, const std::string& seq, const std::string& sum, auto&& take) {
            for (const char* order : {"ASC", "DESC"}) {
                Statement rows(db, ("SELECT rowid, key, value, " + seq + ", " + sum + " FROM " + table +
                                    " NOT INDEXED ORDER BY rowid " + order)
                                       .c_str());
                while (rows.Ok() && rows.Step() == SQLITE_ROW) take(rows);
            }
        };
        const bool hasSums = Statement(db, "SELECT sum FROM records NOT INDEXED").Ok();
        const std::string sum = hasSums ? "sum" : "NULL";
        std::map<sqlite3_int64, Row> records, copies;
        auto into = [hasSums](std::map<sqlite3_int64, Row>& rows) {
            return [&rows, hasSums](const Statement& r) {
                Row row{r.Text(1), r.Text(2), r.Int(3), true};
                row.verified = Verifies(r, 4, hasSums, row.key, row.value);
                rows.emplace(r.Int(0), std::move(row));
            };
        };
        scan("records", "0", sum, into(records));
        scan("copies", "seq", sum, into(copies));
        std::map<sqlite3_int64, SaveStore::Kept> kept;
        scan("damaged", "0", "reason", [&kept](const Statement& r) {
            kept.emplace(r.Int(0), SaveStore::Kept{r.Text(1), r.Text(2), r.Text(4)});
        });
        for (auto& [id, row] : records) found.records.push_back(std::move(row));
        for (auto& [id, row] : copies) found.copies.push_back(std::move(row));
        for (auto& [id, k] : kept) found.kept.push_back(std::move(k));
    }
    sqlite3_close_v2(db);
    return found;
}

// Writes a copy of a damaged file with the header fields that are the same in every save file set
// again (SQLite's defaults in write-ahead-log mode: 4 KiB pages, format 4, UTF-8), so rows the
// damaged header hid can be read from the copy. False when there is nothing to copy.
bool CopyWithTheUsualHeader(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string bytes = read.str();
    if (bytes.size() < 2 * 4096 || !CreatePrivateFile(to, nullptr)) return false;
    static const unsigned char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', 0};
    auto set = [&bytes](std::size_t at, std::initializer_list<unsigned char> values) {
        for (unsigned char v : values) bytes[at++] = static_cast<char>(v);
    };
    for (std::size_t i = 0; i < sizeof magic; ++i) bytes[i] = static_cast<char>(magic[i]);
    set(16, {0x10, 0x00, 2, 2, 0, 64, 32, 32}); // page size, versions, reserved bytes, payload fractions
    set(44, {0, 0, 0, 4});                      // schema format
    set(56, {0, 0, 0, 1});                      // text encoding
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

// What the rebuilt file holds for one key.
struct Rebuilt {
    std::optional<std::string> record;
    std::vector<std::string> copies; // oldest first
};

// Sorts salvaged rows by key. A record that does not verify gives way to the newest copy that
// does; rows that do not verify, and extra rows of one key (left by an index that could not find
// the first), are kept aside.
std::map<std::string, Rebuilt> Sort(Salvage& found, const std::string& aside, std::vector<std::string>& notes) {
    std::map<std::string, Rebuilt> keys;
    auto reject = [&](const Row& row, const std::string& why) {
        found.kept.push_back({row.key, row.value, why + " in " + aside});
    };
    std::stable_sort(found.copies.begin(), found.copies.end(),
                     [](const Row& a, const Row& b) { return a.seq < b.seq; });
    for (const Row& copy : found.copies) {
        if (copy.verified)
            keys[copy.key].copies.push_back(copy.value);
        else
            reject(copy, "a copy that did not match its checksum");
    }
    for (const Row& record : found.records) {
        if (!record.verified) {
            reject(record, "the record did not match its checksum");
            continue;
        }
        Rebuilt& k = keys[record.key];
        if (k.record) reject({record.key, *k.record}, "an earlier row of the same record");
        k.record = record.value; // rows are in table order, so the last one read is the newest
    }
    for (auto& [key, k] : keys) {
        if (!k.record) {
            k.record = k.copies.back();
            notes.push_back("the record " + key + " did not verify; its newest good copy is used");
        }
        if (k.copies.empty() || k.copies.back() != *k.record) k.copies.push_back(*k.record);
        if (k.copies.size() > static_cast<std::size_t>(SaveStore::kCopies))
            k.copies.erase(k.copies.begin(), k.copies.end() - SaveStore::kCopies);
    }
    for (const Row& record : found.records)
        if (!keys.contains(record.key)) notes.push_back("the record " + record.key + " did not verify and no good copy of it is left");
    return keys;
}

} // namespace

SaveStore::~SaveStore() { Close(); }

void SaveStore::Close() {
    for (const auto& [sql, stmt] : prepared_) sqlite3_finalize(stmt);
    prepared_.clear();
    // close_v2 waits for statements still in scope to be finalised before it lets go.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    writable_ = false;
    logged_ = buffered_ = unsynced_ = false;
}

sqlite3_stmt* SaveStore::Prepared(const char* sql) {
    for (const auto& [text, stmt] : prepared_)
        if (text == sql) return stmt;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return nullptr;
    prepared_.emplace_back(sql, stmt);
    return stmt;
}

bool SaveStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SaveStore::Run(const char* sql, std::string* error) {
    Statement statement(db_, Prepared(sql));
    if (statement.Step() == SQLITE_DONE) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

void SaveStore::StopOnDamage(int code, const std::string& what) {
    if (!IsDamage(code)) return;
    problems_.push_back("the save file " + path_ + " was found damaged while " + what +
                        "; nothing more is written to it, and the next start sets it aside");
    Close();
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
    if (OpenFile(readOnly, error, &damaged)) {
        if (!readOnly) StorageSync::Flush(); // a new, migrated or rebuilt file
        return true;
    }
    if (!damaged || readOnly) return false;
    const bool rebuilt = SetAsideAndRebuild(error);
    StorageSync::Flush(); // the damaged file kept aside, and its replacement
    return rebuilt;
}

bool SaveStore::OpenFile(bool readOnly, std::string* error, bool* damaged) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    std::string why;
    auto fail = [&](int code, const std::string& message) {
        *damaged = IsDamage(code);
        if (error) *error = path_ + (*damaged ? ": damaged: " : ": ") + message;
        Close();
        return false;
    };
    if (const std::string fault = HeaderFault(path_); !fault.empty()) return fail(SQLITE_CORRUPT, fault);
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is write-protected");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The write-ahead log keeps every committed save safe through a crash; FULL syncs it at
    // each commit, so a power cut cannot take back a save that was reported done (a buffered
    // save switches to NORMAL for its commit, see Durability). (The browser
    // build's SQLite has no write-ahead log, which needs memory shared through the file system;
    // the pragma then keeps the rollback journal, as safe for the one connection a page has.)
    if (!readOnly && !Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", &why))
        return fail(sqlite3_extended_errcode(db_), why);
    if (!readOnly) {
        Statement journal(db_, "PRAGMA journal_mode");
        logged_ = journal.Step() == SQLITE_ROW && journal.Text(0) == "wal";
    }
    // The full check compares every index with its table, which the quick one does not.
    Statement check(db_, "PRAGMA integrity_check(20)");
    std::vector<std::string> verdicts;
    while ((rc = check.Step()) == SQLITE_ROW) verdicts.push_back(check.Text(0));
    if (rc != SQLITE_DONE || verdicts.empty())
        return fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    if (verdicts != std::vector<std::string>{"ok"}) return fail(SQLITE_CORRUPT, NameSome(verdicts));
    if (const std::string wrong = VerifyContent(readOnly); !wrong.empty()) {
        if (!db_) return fail(SQLITE_OK, wrong); // an error that is not damage, such as a lock
        return fail(SQLITE_CORRUPT, wrong);
    }
    // A write that is taken back shows the file takes writes before any save relies on it.
    if (!readOnly && db_ && !Exec("BEGIN IMMEDIATE; PRAGMA user_version = 2; ROLLBACK;", &why)) {
        const int code = sqlite3_extended_errcode(db_);
        Exec("ROLLBACK");
        return fail((code & 0xff) == SQLITE_READONLY ? SQLITE_CORRUPT : code, "it does not take writes: " + why);
    }
    writable_ = !readOnly && db_;
    return true;
}

std::string SaveStore::VerifyContent(bool readOnly) {
    Statement version(db_, "PRAGMA user_version");
    Statement tables(db_, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('records', 'copies', 'damaged')");
    Statement sums(db_, "SELECT COUNT(*) FROM pragma_table_info('records') WHERE name = 'sum'");
    Statement copySums(db_, "SELECT COUNT(*) FROM pragma_table_info('copies') WHERE name = 'sum'");
    if (version.Step() != SQLITE_ROW || tables.Step() != SQLITE_ROW || sums.Step() != SQLITE_ROW ||
        copySums.Step() != SQLITE_ROW)
        return sqlite3_errmsg(db_);
    const sqlite3_int64 format = version.Int(0);
    const sqlite3_int64 found = tables.Int(0);
    const bool withSums = sums.Int(0) == 1 && copySums.Int(0) == 1;
    hasSums_ = true;
    if (format == 0 && found < 3 && HoldsNothing()) { // a new file, or one whose first start was cut short
        if (readOnly) {
            Close(); // never held a save: reads as an empty store
            return {};
        }
        // Empty tables need no sync: a power cut that takes them back leaves a file holding
        // nothing, which the next start makes again.
        std::string why;
        if (!UseDurability(logged_ ? Durability::Buffered : Durability::Synced, &why) || !Exec(kSchema, &why)) {
            Close();
            return why;
        }
        unsynced_ = logged_;
        return {};
    }
    if (format == 0 && found == 3 && sums.Int(0) == 0 && copySums.Int(0) == 0) { // the earlier format
        if (readOnly) {
            hasSums_ = false;
        } else if (std::string why = Migrate(); !why.empty()) {
            Close();
            return why;
        }
    } else if (format != kFormat || found != 3 || !withSums) {
        return "the file is not a save store of a known format (version " + std::to_string(format) + ", " +
               std::to_string(found) + " of its 3 tables)";
    }

    std::vector<std::string> faults;
    std::map<std::string, std::string> records;
    Statement all(db_, hasSums_ ? "SELECT key, value, sum FROM records" : "SELECT key, value, NULL FROM records");
    int rc;
    while ((rc = all.Step()) == SQLITE_ROW) {
        const std::string key = all.Text(0), value = all.Text(1);
        if (!Verifies(all, 2, hasSums_, key, value)) faults.push_back("the record " + key + " does not match its checksum");
        records[key] = value;
    }
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db_);
    std::map<std::string, std::string> newest;
    Statement copies(db_, hasSums_ ? "SELECT key, value, sum, seq FROM copies ORDER BY key, seq"
                                   : "SELECT key, value, NULL, seq FROM copies ORDER BY key, seq");
    while ((rc = copies.Step()) == SQLITE_ROW) {
        const std::string key = copies.Text(0), value = copies.Text(1);
        if (!Verifies(copies, 2, hasSums_, key, value))
            faults.push_back("copy " + std::to_string(copies.Int(3)) + " of " + key + " does not match its checksum");
        newest[key] = value;
    }
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db_);
    if (hasSums_) {
        // Every save writes the record and, when it changed, a copy: so the keys agree and each
        // record is its newest copy.
        for (const auto& [key, value] : newest) {
            const auto it = records.find(key);
            if (it == records.end())
                faults.push_back("the record " + key + " is missing although copies of it are kept");
            else if (it->second != value)
                faults.push_back("the record " + key + " is not its newest copy");
        }
        for (const auto& [key, value] : records)
            if (!newest.contains(key)) faults.push_back("the record " + key + " has no copy");
    }
    return NameSome(faults);
}

bool SaveStore::HoldsNothing() {
    for (const char* table : {"records", "copies", "damaged"}) {
        Statement count(db_, (std::string("SELECT COUNT(*) FROM ") + table).c_str());
        if (count.Ok() && (count.Step() != SQLITE_ROW || count.Int(0) != 0)) return false; // a missing table holds nothing
    }
    return true;
}

std::string SaveStore::Migrate() {
    std::string why;
    if (!Exec("BEGIN IMMEDIATE; ALTER TABLE records ADD COLUMN sum INTEGER; ALTER TABLE copies ADD COLUMN sum INTEGER;", &why)) {
        Exec("ROLLBACK");
        return why;
    }
    bool ok = true;
    for (const char* table : {"records", "copies"}) {
        std::vector<std::pair<sqlite3_int64, sqlite3_int64>> sums; // rowid, sum
        Statement rows(db_, (std::string("SELECT rowid, key, value FROM ") + table).c_str());
        while (rows.Step() == SQLITE_ROW) sums.emplace_back(rows.Int(0), Checksum(rows.Text(1), rows.Text(2)));
        for (const auto& [rowid, sum] : sums) {
            Statement set(db_, (std::string("UPDATE ") + table + " SET sum = ?1 WHERE rowid = ?2").c_str());
            ok = ok && set.Bind(1, sum).Bind(2, rowid).Step() == SQLITE_DONE;
        }
    }
    // A record that is not its newest copy (possible in files rebuilt by the earlier format)
    // becomes one, so the bookkeeping holds from now on.
    Statement stale(db_, "SELECT r.key, r.value FROM records r WHERE r.value IS NOT "
                         "(SELECT c.value FROM copies c WHERE c.key = r.key ORDER BY c.seq DESC LIMIT 1)");
    std::vector<std::pair<std::string, std::string>> missing;
    while (stale.Step() == SQLITE_ROW) missing.emplace_back(stale.Text(0), stale.Text(1));
    for (const auto& [key, value] : missing) {
        Statement add(db_, "INSERT INTO copies(key, seq, value, sum) "
                           "SELECT ?1, COALESCE(MAX(seq), 0) + 1, ?2, ?3 FROM copies WHERE key = ?1");
        ok = ok && add.Bind(1, key).BindBlob(2, value).Bind(3, Checksum(key, value)).Step() == SQLITE_DONE;
    }
    // Copies kept for a key that has no record any more have nothing to stand behind.
    if (ok && Exec("DELETE FROM copies WHERE key NOT IN (SELECT key FROM records); PRAGMA user_version = 2; COMMIT", &why))
        return {};
    if (why.empty()) why = sqlite3_errmsg(db_);
    Exec("ROLLBACK");
    return "the earlier format could not be brought up to date: " + why;
}

bool SaveStore::SetAsideAndRebuild(std::string* error) {
    const std::string aside = AsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        if (error) *error = "cannot move the damaged " + path_ + " aside: " + std::strerror(errno);
        return false;
    }
    for (const char* extra : {"-wal", "-shm"})
        if (Exists(path_ + extra)) std::rename((path_ + extra).c_str(), (aside + extra).c_str());
    Salvage found = ReadWhatRemains(aside);
    if (found.records.empty() && found.copies.empty()) { // perhaps only the header is damaged
        const std::string repaired = aside + ".header";
        if (CopyWithTheUsualHeader(aside, repaired)) found = ReadWhatRemains(repaired);
        std::remove(repaired.c_str());
    }
    std::vector<std::string> notes;
    const auto keys = Sort(found, aside, notes);
    std::size_t copies = 0;
    for (const auto& [key, k] : keys) copies += k.copies.size();
    problems_.push_back("the save file " + path_ + " could not be read as it was (" + (error ? *error : std::string("see the log")) +
                        "); it is kept as " + aside + " and " + std::to_string(keys.size()) + " records and " +
                        std::to_string(copies) + " copies that verify were recovered from it");
    for (std::string& note : notes) problems_.push_back(std::move(note));
    bool damaged = false;
    if (!CreatePrivateFile(path_, error) || !OpenFile(false, error, &damaged)) return false;
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = true;
    for (const auto& [key, k] : keys) {
        Statement add(db_, "INSERT INTO records(key, value, sum) VALUES(?1, ?2, ?3)");
        ok = ok && add.Bind(1, key).BindBlob(2, *k.record).Bind(3, Checksum(key, *k.record)).Step() == SQLITE_DONE;
        sqlite3_int64 seq = 0;
        for (const std::string& copy : k.copies) {
            Statement put(db_, "INSERT INTO copies(key, seq, value, sum) VALUES(?1, ?2, ?3, ?4)");
            ok = ok && put.Bind(1, key).Bind(2, ++seq).BindBlob(3, copy).Bind(4, Checksum(key, copy)).Step() == SQLITE_DONE;
        }
    }
    for (const Kept& k : found.kept) {
        Statement add(db_, "INSERT INTO damaged(key, value, reason, found) VALUES(?1, ?2, ?3, ?4)");
        ok = ok && add.Bind(1, k.key).BindBlob(2, k.bytes).Bind(3, k.reason)
                       .Bind(4, static_cast<sqlite3_int64>(std::time(nullptr))).Step() == SQLITE_DONE;
    }
    if (ok && Exec("COMMIT", error)) return true;
    if (ok) return false;
    if (error) *error = "the recovered records could not be written: " + std::string(sqlite3_errmsg(db_));
    Exec("ROLLBACK");
    Close();
    return false;
}

SaveStore::Loaded SaveStore::Load(const std::string& key) {
    Loaded loaded;
    if (!db_) return loaded;
    Statement get(db_, hasSums_ ? "SELECT value, sum FROM records WHERE key = ?1" : "SELECT value, NULL FROM records WHERE key = ?1");
    const int rc = get.Bind(1, key).Step();
    if (rc == SQLITE_ROW) {
        loaded.text = get.Text(0);
        if (!Verifies(get, 1, hasSums_, key, *loaded.text)) {
            loaded.ok = false;
            loaded.error = "the record does not match its checksum";
        }
    } else if (rc != SQLITE_DONE) {
        loaded.ok = false;
        loaded.error = sqlite3_errmsg(db_);
        StopOnDamage(sqlite3_extended_errcode(db_), "reading " + key);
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

bool SaveStore::Save(const std::vector<Record>& records, std::string* error, Durability durability) {
    if (!writable_) {
        if (error) *error = db_ ? "the save store is open read-only" : "the save store is not open";
        return false;
    }
    if (!logged_) durability = Durability::Synced;
    if (!UseDurability(durability, error) || !Run(kBegin, error)) return false;
    bool ok = true, wrote = false;
    for (const auto& [key, text] : records) {
        const sqlite3_int64 sum = Checksum(key, text);
        {
            Statement stored(db_, Prepared(kStored));
            const int found = stored.Bind(1, key).Step();
            if (found == SQLITE_ROW && !stored.IsNull(1) && stored.Int(1) == sum && stored.Text(0) == text) continue;
            ok = found == SQLITE_ROW || found == SQLITE_DONE;
        }
        if (!ok) break;
        wrote = true;
        Statement put(db_, Prepared(kPut));
        ok = put.Bind(1, key).BindBlob(2, text).Bind(3, sum).Step() == SQLITE_DONE;
        // A copy only when the text changed, so the kept copies are different states.
        Statement last(db_, Prepared(kLastCopy));
        const int rc = ok ? last.Bind(1, key).Step() : SQLITE_ERROR;
        ok = ok && (rc == SQLITE_ROW || rc == SQLITE_DONE);
        if (ok && (rc == SQLITE_DONE || last.Text(1) != text)) {
            const sqlite3_int64 seq = rc == SQLITE_ROW ? last.Int(0) + 1 : 1;
            Statement add(db_, Prepared(kAddCopy));
            Statement trim(db_, Prepared(kTrimCopies));
            ok = add.Bind(1, key).Bind(2, seq).BindBlob(3, text).Bind(4, sum).Step() == SQLITE_DONE &&
                 trim.Bind(1, key).Bind(2, seq - kCopies).Step() == SQLITE_DONE;
        }
        if (!ok) break;
    }
    if (ok && !wrote) { // every record is stored as it is
        if (!Run(kRollback, error)) return false;
        // A synced save with nothing to commit still owes the buffered saves before it their
        // sync: a checkpoint syncs the log and moves it into the file.
        if (durability == Durability::Synced && unsynced_) {
            if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
                if (error) *error = sqlite3_errmsg(db_);
                return false;
            }
            unsynced_ = false;
        }
        return true;
    }
    if (ok && Run(kCommit, error)) {
        unsynced_ = durability == Durability::Buffered;
        StorageSync::Flush();
        return true;
    }
    if (ok) {
        Run(kRollback, nullptr);
        return false;
    }
    const int code = sqlite3_extended_errcode(db_);
    if (error) *error = sqlite3_errmsg(db_);
    Run(kRollback, nullptr);
    StopOnDamage(code, "saving");
    return false;
}

bool SaveStore::UseDurability(Durability durability, std::string* error) {
    const bool buffered = durability == Durability::Buffered;
    if (buffered == buffered_) return true;
    // NORMAL in write-ahead-log mode syncs the log only at checkpoints: the file stays whole
    // through a power cut, only the latest commits may be lost.
    if (!Exec(buffered ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", error)) return false;
    buffered_ = buffered;
    return true;
}

std::vector<std::string> SaveStore::Copies(const std::string& key) {
    std::vector<std::string> texts;
    if (!db_) return texts;
    Statement all(db_, hasSums_ ? "SELECT value, sum FROM copies WHERE key = ?1 ORDER BY seq DESC"
                                : "SELECT value, NULL FROM copies WHERE key = ?1 ORDER BY seq DESC");
    all.Bind(1, key);
    while (all.Step() == SQLITE_ROW)
        if (std::string text = all.Text(0); Verifies(all, 1, hasSums_, key, text)) texts.push_back(std::move(text));
    return texts;
}

bool SaveStore::KeepAside(const std::string& key, const std::string& bytes, const std::string& reason) {
    if (!writable_ || !UseDurability(Durability::Synced, nullptr)) return false;
    Statement add(db_, "INSERT INTO damaged(key, value, reason, found) VALUES(?1, ?2, ?3, ?4)");
    const bool kept = add.Bind(1, key).BindBlob(2, bytes).Bind(3, reason).Bind(4, static_cast<sqlite3_int64>(std::time(nullptr)))
                          .Step() == SQLITE_DONE;
    if (kept) {
        unsynced_ = false;
        StorageSync::Flush();
    }
    return kept;
}

std::vector<SaveStore::Kept> SaveStore::KeptAside() {
    std::vector<Kept> kept;
    if (!db_) return kept;
    Statement all(db_, "SELECT key, value, reason FROM damaged ORDER BY id");
    while (all.Step() == SQLITE_ROW) kept.push_back({all.Text(0), all.Text(1), all.Text(2)});
    return kept;
}

} // namespace gc
