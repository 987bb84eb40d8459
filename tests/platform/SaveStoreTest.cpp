#include "TempDir.h"
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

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
    std::string error;
    ASSERT_TRUE(store.Open(dir, gc::SaveStore::Mode::ReadWrite, &error)) << error;
    ASSERT_EQ(store.Problems().size(), 1u);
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

// A process saving two records together in a tight loop is killed at random moments; after
// every kill the store opens cleanly and both records read, from the same save.
TEST(SaveStore, SurvivesBeingKilledInTheMiddleOfSaving) {
    TempDir tmp;
    const char* env = std::getenv("GEARCAR_KILL_ROUNDS");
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
            long long n = start.text ? nlohmann::json::parse(*start.text)["n"].get<long long>() : 0;
            for (;;) {
                const std::string text = nlohmann::json{{"n", ++n}, {"pad", std::string(n % 3000, 'x')}}.dump();
                store.Save({{"A", text}, {"B", text}});
            }
        }
        usleep(std::uniform_int_distribution<int>(500, 15000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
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
            saved[key] = std::string(1500, static_cast<char>('a' + i % 26));
            ASSERT_TRUE(store.Save(key, saved[key]));
        }
    }
    const std::string file = tmp.Path() + "/save.db";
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
    ASSERT_TRUE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly));
    EXPECT_FALSE(store.Load("GameInfo").text);
    EXPECT_FALSE(fs::exists(tmp.Path() + "/save.db"));
    WriteFile(tmp.Path() + "/save.db", "not a database at all, just some text long enough to be read");
    std::string error;
    EXPECT_FALSE(store.Open(tmp.Path(), gc::SaveStore::Mode::ReadOnly, &error));
    EXPECT_NE(error.find("save.db"), std::string::npos);
    EXPECT_TRUE(Beside(tmp.Path(), "save.db.damaged-").empty());
}

} // namespace
