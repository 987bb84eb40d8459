/*
 * Exercises a key-value store kept in an SQLite file, save.db, in temporary directories. The tests
 * go through the store's own calls and then look from outside: at raw bytes and permissions,
 * through a second SQLite connection, or from a parent process after the saving child has died.
 * The tests that damage a real store start from a good one, let it go out of scope so that its
 * file is complete, alter the bytes, then have OpenOverDamage check that the old file was set
 * aside and a new one put in its place. The records are then compared with what was saved.
 */
#include "TempDir.h"
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// Keeps only the permission bits; st starts zeroed, so a path that cannot be examined gives 0 and
// matches no expected mode.
int Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

std::vector<std::string> Beside(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path().string());
    return found;
}

// Opens the store over a damaged file: the file must be set aside unchanged and replaced.
void OpenOverDamage(gc::SaveStore& store, const std::string& dir, const std::string& damagedBytes) {
    // An ASSERT that fails here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test too. The directory must hold no file set aside
    // earlier, as exactly one is expected.
    std::string error;
    ASSERT_TRUE(store.Open(dir, gc::SaveStore::Mode::ReadWrite, &error)) << error;
    ASSERT_FALSE(store.Problems().empty());
    EXPECT_NE(store.Problems()[0].find("is kept as"), std::string::npos) << store.Problems()[0];
    const auto aside = Beside(dir, "save.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
    EXPECT_EQ(Mode(dir + "/save.db"), 0600);
}

TEST(SaveStore, KeepsRecordsInAPrivateFile) {
    TempDir tmp;
    const std::string dir = tmp.Path() + "/a/b";
    gc::SaveStore store;
    std::string error;
    ASSERT_TRUE(store.Open(dir, gc::SaveStore::Mode::ReadWrite, &error)) << error;
    EXPECT_EQ(Mode(dir), 0700);
    EXPECT_EQ(Mode(store.FilePath()), 0600);
    EXPECT_TRUE(store.Problems().empty());
    // ok and text answer different questions: a key never saved reads without error and has no
    // text.
    const auto missing = store.Load("GameInfo");
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.text);
    ASSERT_TRUE(store.Save({{"GameInfo", R"({"GameTime":1})"}, {"PlayerInfo", "{}"}}));
    store.Close();
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(*store.Load("GameInfo").text, R"({"GameTime":1})");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"GameInfo", "PlayerInfo"}));
    EXPECT_TRUE(store.Has("PlayerInfo"));
}

TEST(SaveStore, KeepsTheLastFewDifferentCopies) {
    TempDir tmp;
    gc::SaveStore store;
    ASSERT_TRUE(store.Open(tmp.Path()));
    // The second 5 equals the newest copy and adds none; of the five different texts the three
    // newest stay, newest first.
    for (const char* text : {"1", "2", "3", "4", "5", "5"}) ASSERT_TRUE(store.Save("k", text));
    EXPECT_EQ(store.Copies("k"), (std::vector<std::string>{"5", "4", "3"}));
    EXPECT_TRUE(store.Copies("other").empty());
}

TEST(SaveStore, ASaveThatCannotFinishChangesNothing) {
    TempDir tmp;
    gc::SaveStore store;
    ASSERT_TRUE(store.Open(tmp.Path()));
    ASSERT_TRUE(store.Save({{"A", "old"}, {"B", "old"}}));
    // Another connection holds the write lock, so the save fails part-way and is rolled back.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and the open transaction keeps it until
    // the ROLLBACK below, so no other connection can commit in between.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE records SET value = value;", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string error;
    EXPECT_FALSE(store.Save({{"A", "new"}, {"B", "new"}}, &error));
    EXPECT_FALSE(error.empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(*store.Load("A").text, "old");
    EXPECT_EQ(*store.Load("B").text, "old");
    EXPECT_EQ(store.Copies("A"), (std::vector<std::string>{"old"}));
    EXPECT_TRUE(store.Save({{"A", "new"}, {"B", "new"}}));
}

// What reaches the file: a save that changes nothing commits nothing (the comparison is with the
// file, so a row changed by another connection is written again; another connection sees each
// commit as a new data version), and a synced save with nothing to commit after buffered ones
// syncs them by moving the log into the file.
TEST(SaveStore, WritesOnlyWhatChangedAndASyncedSaveSyncsTheBufferedOnes) {
    using D = gc::SaveStore::Durability;
    TempDir tmp;
    gc::SaveStore store;
    ASSERT_TRUE(store.Open(tmp.Path()));
    // Leaves a buffered commit waiting, which the second step below needs.
    ASSERT_TRUE(store.Save({{"A", "1"}, {"B", "1"}}, nullptr, D::Buffered));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
    // data_version changes on a connection only when another one commits, and its values compare
    // only within one connection, so every reading goes through other.
    auto version = [other] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(other, "PRAGMA data_version", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        const auto v = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return v;
    };
    auto committed = [&version, last = version()]() mutable {
        const auto now = version();
        return std::exchange(last, now) != now;
    };
    // Looks at save.db alone, so a commit that is still only in the log does not count as a
    // change. The right-hand last is a reference, read after exchange has stored the new bytes, so
    // the old content is compared with the new.
    auto fileChanged = [&store, last = ReadFile(store.FilePath())]() mutable {
        std::string now = ReadFile(store.FilePath());
        return std::exchange(last, std::move(now)) != last;
    };
    struct Step {
        const char* what;
        std::vector<gc::SaveStore::Record> records;
        D durability;
        bool commits, fileChanges;
    };
    const Step steps[] = {
        {"the same texts, buffered", {{"A", "1"}, {"B", "1"}}, D::Buffered, false, false},
        {"the same texts, synced, while buffered saves wait", {{"A", "1"}, {"B", "1"}}, D::Synced, false, true},
        {"the same texts, synced, nothing waiting", {{"A", "1"}, {"B", "1"}}, D::Synced, false, false},
        {"one record changed", {{"A", "1"}, {"B", "2"}}, D::Buffered, true, false},
        {"a new key, synced", {{"C", "1"}}, D::Synced, true, false},
    };
    // Each step starts from what the ones before left: the second moves the log into the file, so
    // the third, with the same arguments, finds nothing to move.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(store.Save(step.records, nullptr, step.durability));
        EXPECT_EQ(committed(), step.commits);
        EXPECT_EQ(fileChanged(), step.fileChanges);
    }
    EXPECT_EQ(store.Copies("B"), (std::vector<std::string>{"2", "1"}));

    // Changed behind the store's back: 1 was the last text the store saved for A, so a store that
    // compared with its own memory would skip the next save and leave x.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE records SET value = 'x' WHERE key = 'A'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(store.Save({{"A", "1"}}, nullptr, D::Buffered));
    EXPECT_EQ(*store.Load("A").text, "1");
}

// A buffered save is the file's as soon as it returns: a game that dies right after it without
// closing the store loses nothing.
TEST(SaveStore, ABufferedSaveOutlivesTheGameDyingRightAfter) {
    TempDir tmp;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        gc::SaveStore store;
        const bool saved = store.Open(tmp.Path()) &&
                           store.Save({{"A", "kept"}}, nullptr, gc::SaveStore::Durability::Buffered);
        // _exit runs no destructors, so neither the store nor the child's copy of tmp cleans up,
        // and the test runner does not go on in the child.
        _exit(saved ? 0 : 1); // no Close, no checkpoint
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    gc::SaveStore store;
    std::string error;
    ASSERT_TRUE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadWrite, &error)) << error;
    EXPECT_TRUE(store.Problems().empty());
    EXPECT_EQ(*store.Load("A").text, "kept");
}

// A process saving two records together in a tight loop is killed at random moments; after
// every kill the store opens cleanly and both records read, from the same save.
TEST(SaveStore, SurvivesBeingKilledInTheMiddleOfSaving) {
    TempDir tmp;
    const char* env = std::getenv("GEARCAR_KILL_ROUNDS");
    // A count of 0, which atoi also gives for text that is no number, skips the loop and fails the
    // check on last at the end.
    const int rounds = env ? std::atoi(env) : 100;
    std::mt19937 random(20260314);
    long long last = -1;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gc::SaveStore store;
            if (!store.Open(tmp.Path())) _exit(3);
            const auto start = store.Load("A");
            // Goes on from the number last saved, so n grows over all rounds and the parent can
            // tell a lost save by a smaller one.
            long long n = start.text ? nlohmann::json::parse(*start.text)["n"].get<long long>() : 0;
            for (;;) {
                // ++n is evaluated first, as braces go left to right, so the padding uses the new
                // n. Its length runs from 0 to 2999 and varies the size of the record.
                const std::string text = nlohmann::json{{"n", ++n}, {"pad", std::string(n % 3000, 'x')}}.dump();
                store.Save({{"A", text}, {"B", text}});
            }
        }
        usleep(std::uniform_int_distribution<int>(500, 15000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // An exit of its own, such as the _exit(3) after a failed Open, is no signal and ends the
        // test.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself in round " << round;

        gc::SaveStore store;
        std::string error;
        ASSERT_TRUE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadWrite, &error)) << error;
        ASSERT_TRUE(store.Problems().empty()) << store.Problems()[0];
        const auto a = store.Load("A"), b = store.Load("B");
        ASSERT_TRUE(a.ok && b.ok);
        ASSERT_EQ(a.text.has_value(), b.text.has_value());
        if (!a.text) continue;
        ASSERT_EQ(*a.text, *b.text) << "round " << round;
        const auto read = nlohmann::json::parse(*a.text, nullptr, false);
        ASSERT_FALSE(read.is_discarded()) << "round " << round;
        // Equal is allowed, as the child may be killed before it finishes a new save.
        EXPECT_GE(read["n"].get<long long>(), last);
        last = read["n"].get<long long>();
    }
    EXPECT_GT(last, 0) << "the saving process never saved";
}

TEST(SaveStore, AFileThatIsNotADatabaseIsKeptAsideAndReplaced) {
    TempDir tmp;
    const std::string garbage(5000, '\x5a');
    WriteFile(tmp.Path() + "/save.db", garbage);
    gc::SaveStore store;
    ASSERT_NO_FATAL_FAILURE(OpenOverDamage(store, tmp.Path(), garbage));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.Save("GameInfo", "{}"));
}

TEST(SaveStore, ATruncatedFileGivesBackEveryRecordThatStillReads) {
    TempDir tmp;
    std::map<std::string, std::string> saved;
    {
        gc::SaveStore store;
        ASSERT_TRUE(store.Open(tmp.Path()));
        for (int i = 0; i < 40; ++i) {
            const std::string key = "k" + std::to_string(100 + i);
            // Keys run from k100 to k139; the letters start over after 26, so k126 is filled with
            // a like k100. That makes 60,000 bytes of text over many pages, so half the file holds
            // some records and lacks others.
            saved[key] = std::string(1500, static_cast<char>('a' + i % 26));
            ASSERT_TRUE(store.Save(key, saved[key]));
        }
    }
    const std::string file = tmp.Path() + "/save.db";
    // Read only after the store has gone out of scope: while it is open, recent saves may still be
    // in the log beside the file.
    const std::string whole = ReadFile(file);
    const std::string truncated = whole.substr(0, whole.size() / 2);
    WriteFile(file, truncated);

    gc::SaveStore store;
    ASSERT_NO_FATAL_FAILURE(OpenOverDamage(store, tmp.Path(), truncated));
    std::size_t recovered = 0;
    for (const auto& [key, text] : saved) {
        const auto loaded = store.Load(key);
        ASSERT_TRUE(loaded.ok);
        if (!loaded.text) continue;
        EXPECT_EQ(*loaded.text, text) << key;
        ++recovered;
    }
    EXPECT_GT(recovered, 0u);
    EXPECT_LT(recovered, saved.size());
}

TEST(SaveStore, ReadOnlyChangesNothing) {
    TempDir tmp;
    gc::SaveStore store;
    // Opening read-only where there is no file succeeds and leaves the directory as it was.
    ASSERT_TRUE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly));
    EXPECT_FALSE(store.Load("GameInfo").text);
    EXPECT_FALSE(fs::exists(tmp.Path() + "/save.db"));
    WriteFile(tmp.Path() + "/save.db", "not a database at all, just some text long enough to be read");
    std::string error;
    // Damage makes a read-only open fail, since setting the file aside would be a change.
    EXPECT_FALSE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly, &error));
    EXPECT_NE(error.find("save.db"), std::string::npos);
    EXPECT_TRUE(Beside(tmp.Path(), "save.db.damaged-").empty());
}


// The first page of the b-tree named name ("records", "sqlite_autoindex_records_1") in a closed store.
int RootPage(const std::string& file, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite numbers pages from 1, so 0 stands for a name that is not there.
    const int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return page;
}

void RunSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Damage SQLite itself cannot see, or sees only in its full check or only when it writes: every
// kind is found at open, the file is kept aside, the record comes back from what still verifies,
// and the rebuilt store takes saves again.
TEST(SaveStore, DamageAnywhereIsFoundAndTheRecordComesBack) {
    const std::string good = R"({"coins":98765})";
    struct Damage {
        const char* what;
        std::function<void(std::string& bytes, const std::string& file)> apply;
    };
    // Changes the byte at offset `after` past the first `needle` in the first page of `tree`.
    auto inPage = [](const char* tree, std::string needle, std::size_t after, char value) {
        // Captures by value, because the returned function runs after inPage's own parameters are
        // gone.
        return [=](std::string& bytes, const std::string& file) {
            // Page numbers start at 1, so page 3 begins at byte 8192. Only this page is accepted,
            // so the tree must be small enough to keep its entries in its root page, and the file
            // must use pages of 4096 bytes.
            const std::size_t page = 4096 * static_cast<std::size_t>(RootPage(file, tree) - 1);
            const std::size_t at = bytes.find(needle, page);
            // Also fails when nothing is found, as npos lies beyond any page end.
            ASSERT_LT(at, page + 4096) << tree;
            bytes[at + after] = value;
        };
    };
    // The key takes 8 bytes, so offset 17 is the tenth character of the text, the 9 of 98765: the
    // number becomes 18765, still valid JSON. Searching for both together passes over the older
    // text with 400.
    const std::string row = "k-player" + good; // the key and the text, side by side in the table
    const Damage damages[] = {
        {"the key's last letter in the index", inPage("sqlite_autoindex_records_1", "k-player", 7, 's')},
        {"the row number in the index", inPage("sqlite_autoindex_records_1", "k-player", 8, '\x09')},
        {"a digit of the record's text", inPage("records", row, 17, '1')},
        {"the key in the table", inPage("records", row, 0, 'K')},
        {"the page size in the header", [](std::string& bytes, const std::string&) { bytes[16] = 0x7f; }},
        {"the write version in the header", [](std::string& bytes, const std::string&) { bytes[18] = 9; }},
        {"the text encoding in the header", [](std::string& bytes, const std::string&) { bytes[59] = 2; }},
        {"the record deleted by someone else",
         [](std::string& bytes, const std::string& file) {
             RunSql(file, "DELETE FROM records WHERE key = 'k-player'");
             // bytes was read before the delete; without this the WriteFile that follows would put
             // the record back.
             bytes = ReadFile(file);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        TempDir tmp;
        {
            gc::SaveStore store;
            ASSERT_TRUE(store.Open(tmp.Path()));
            ASSERT_TRUE(store.Save({{"k-player", R"({"coins":400})"}, {"k-game", "{}"}}));
            // A second text for the same key, so that recovery has to pick the newest and not the
            // 400 before it.
            ASSERT_TRUE(store.Save("k-player", good));
        }
        const std::string file = tmp.Path() + "/save.db";
        std::string bytes = ReadFile(file);
        damage.apply(bytes, file);
        // A failed ASSERT inside apply leaves only that function, so the test has to be ended
        // here.
        if (HasFatalFailure()) return;
        WriteFile(file, bytes);

        // Read-only comes first and must refuse without touching the file, since OpenOverDamage
        // next compares the file set aside with bytes.
        gc::SaveStore check;
        std::string error;
        EXPECT_FALSE(check.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly, &error));
        EXPECT_NE(error.find("save.db"), std::string::npos) << error;

        gc::SaveStore store;
        ASSERT_NO_FATAL_FAILURE(OpenOverDamage(store, tmp.Path(), bytes));
        const auto loaded = store.Load("k-player");
        ASSERT_TRUE(loaded.ok && loaded.text);
        EXPECT_EQ(*loaded.text, good);
        EXPECT_EQ(*store.Load("k-game").text, "{}");
        EXPECT_TRUE(store.Save("k-player", R"({"coins":1})"));
        store.Close();
        ASSERT_TRUE(store.Open(tmp.Path()));
        EXPECT_TRUE(store.Problems().empty());
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"k-game", "k-player"}));
        EXPECT_EQ(store.Copies("k-player").front(), R"({"coins":1})");
    }
}

// A store written before records carried checksums opens without a problem, keeps every record
// and copy, and from then on its records are verified like any other.
TEST(SaveStore, AStoreOfTheEarlierFormatIsKeptWhole) {
    TempDir tmp;
    const std::string file = tmp.Path() + "/save.db";
    // Works on a copy, so that the read-write open below cannot alter the fixture.
    fs::copy_file(GEARCAR_SOURCE_DIR "/tests/fixtures/saves/without-checksums/save.db", file);
    {
        gc::SaveStore check;
        ASSERT_TRUE(check.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly));
        ASSERT_TRUE(check.Load("PlayerInfo").text);
    }
    // A read-only open must not convert the older format.
    EXPECT_EQ(ReadFile(file), ReadFile(GEARCAR_SOURCE_DIR "/tests/fixtures/saves/without-checksums/save.db"));
    {
        gc::SaveStore store;
        ASSERT_TRUE(store.Open(tmp.Path()));
        EXPECT_TRUE(store.Problems().empty());
        const auto player = nlohmann::json::parse(*store.Load("PlayerInfo").text);
        EXPECT_EQ(player["WorldInfos"][0]["Currency"][0], 34567);
        EXPECT_EQ(player["WorldInfos"][0]["Currency"][1], 89);
        EXPECT_EQ(store.Copies("PlayerInfo").size(), 3u);
        EXPECT_EQ(store.Copies("GameInfo").size(), 3u);
    }
    // A digit of the record's text changed after the first open is now found.
    std::string bytes = ReadFile(file);
    const std::size_t page = 4096 * static_cast<std::size_t>(RootPage(file, "records") - 1);
    const std::size_t at = bytes.find("34567", page);
    ASSERT_LT(at, page + 4096);
    // 34567 becomes 94567, still a valid number, so parsing the JSON alone would not notice the
    // change.
    bytes[at] = '9';
    WriteFile(file, bytes);
    gc::SaveStore store;
    ASSERT_NO_FATAL_FAILURE(OpenOverDamage(store, tmp.Path(), bytes));
    EXPECT_EQ(nlohmann::json::parse(*store.Load("PlayerInfo").text)["WorldInfos"][0]["Currency"][0], 34567);
}

} // namespace
