/*
 * Runs the save subcommands export, import and check on real save folders, and starts the game on
 * the same folders to see what it makes of the result. Exit code 0 means done, 1 a file or store
 * that is refused, 2 wrong arguments. The fixture's game object owns the folder, and Save, Export
 * and Write all work in it, so within one test each step builds on the store the steps before it
 * left.
 */
#include "app/GameBinary.h"

#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

using nlohmann::json;

// The * binds tighter than +, so in the import cases only the repeated piece is multiplied and not
// the text around it. The left side must be a std::string: a bare literal and an int never reach
// an overloaded operator.
std::string operator*(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

class SaveCommand : public ::testing::Test {
protected:
    GameRun Save(const std::string& args) { return game.Run("save " + args + " --save-dir " + game.SaveDir()); }
    json Export() {
        const GameRun run = Save("export");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Parsing with exceptions off returns a discarded value for bad output instead of
        // throwing. The exit code is checked with EXPECT because ASSERT needs a function that
        // returns void.
        return json::parse(run.out, nullptr, false);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = game.SaveDir() + "/" + name;
        // Files land in the save folder and go with it; the name save.db therefore replaces the
        // store itself.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    GameBinary game;
};

TEST_F(SaveCommand, ExportAndImportRoundTripARecordSetExactly) {
    ASSERT_EQ(game.Run("--headless --frames 5 --save-dir " + game.SaveDir()).exitCode, 0);
    json doc = Export();
    ASSERT_TRUE(doc.contains("GameInfo") && doc.contains("PlayerInfo") && doc.contains("TapTapInfo")) << doc;
    doc["PlayerInfo"]["WorldInfos"][0]["Currency"][0] = 5000.25;
    doc["PlayerInfo"]["EventNum"] = {{"win", 3}};
    doc["PlayerInfo"]["IsAgreePrivacy"] = true;
    doc["TapTapInfo"]["OpenID"] = "开放-1";
    const std::string file = Write("set.json", doc.dump());

    // A second folder starts without a store, so the changed values in the export below can only
    // have come through the import.
    GameBinary other;
    const GameRun imported = other.Run("save import " + file + " --save-dir " + other.SaveDir());
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported GameInfo PlayerInfo TapTapInfo\n");
    const GameRun again = other.Run("save export --save-dir " + other.SaveDir());
    EXPECT_EQ(json::parse(again.out), doc);
    EXPECT_EQ(other.Run("save check --save-dir " + other.SaveDir()).exitCode, 0);

    // The game starts from the imported records: consent is stored, so no consent step.
    const GameRun boot = other.Run("--headless --frames 5 --save-dir " + other.SaveDir());
    EXPECT_EQ(boot.err.find("PrivacyPanel"), std::string::npos) << boot.err;
}

TEST_F(SaveCommand, ImportUsesTheMergeOfTheStart) {
    const std::string file = Write("old.json", R"({"PlayerInfo":{"WorldInfos":[{"LevelInfos":[{"PartState":[1,1,1]}]}],"Removed":1}})");
    ASSERT_EQ(Save("import " + file).exitCode, 0);
    const json doc = Export();
    // The file has one level record and the export has 11: the import fills up the rest, keeps the
    // given PartState and drops the unknown key.
    EXPECT_EQ(doc["PlayerInfo"]["WorldInfos"][0]["LevelInfos"].size(), 11u);
    EXPECT_EQ(doc["PlayerInfo"]["WorldInfos"][0]["LevelInfos"][0]["PartState"], json::parse("[1,1,1]"));
    EXPECT_FALSE(doc["PlayerInfo"].contains("Removed"));
}

TEST_F(SaveCommand, ABadImportFileIsRefusedAndChangesNothing) {
    ASSERT_EQ(game.Run("--headless --frames 5 --save-dir " + game.SaveDir()).exitCode, 0);
    const json before = Export();
    // "one bad record among good ones" has a valid GameInfo, which must not be stored either. The
    // level case repeats a record 11 times and adds one, 12 against the 11 of a full set; the list
    // case makes 5001 keys, and 3 << 20 is 3145728 characters.
    const std::pair<const char*, std::string> files[] = {
        {"not JSON", "{\"GameInfo\": {"},
        {"not an object", "[1, 2]"},
        {"none of the records", R"({"Other": {}})"},
        {"one bad record among good ones", R"({"GameInfo":{"GameTime":5},"PlayerInfo":{"WorldInfos":[{"Currency":"lots"}]}})"},
        {"a record that is not one", R"({"GameInfo":7})"},
        {"more level records than the campaign has",
         R"({"PlayerInfo":{"WorldInfos":[{"LevelInfos":[)" + std::string(R"({"PartState":[-1,-1,-1]},)") * 11 +
             R"({"PartState":[-1,-1,-1]}]}]}})"},
        {"a list far longer than any the game keeps",
         R"({"PlayerInfo":{"CDKEYList":[)" + std::string(R"({"Key":"k"},)") * 5000 + R"({"Key":"k"}]}})"},
        {"negative coins", R"({"PlayerInfo":{"WorldInfos":[{"Currency":[-5,0]}]}})"},
        {"coins beyond any wallet", R"({"PlayerInfo":{"WorldInfos":[{"Currency":[1e20,0]}]}})"},
        {"a box state that does not exist", R"({"PlayerInfo":{"WorldInfos":[{"LevelInfos":[{"PartState":[7,-1,-1]}]}]}})"},
        {"nesting without end", R"({"TapTapInfo":{"OpenID":)" + std::string("[") * 5000 + std::string("]") * 5000 + "}}"},
        {"a file of megabytes", R"({"TapTapInfo":{"OpenID":")" + std::string(3 << 20, 'x') + R"("}})"},
    };
    for (const auto& [what, text] : files) {
        const GameRun run = Save("import " + Write("bad.json", text));
        EXPECT_EQ(run.exitCode, 1) << what;
        EXPECT_NE(run.err.find("refused"), std::string::npos) << what << ": " << run.err;
        EXPECT_EQ(Export(), before) << what;
    }
    const GameRun missing = Save("import " + game.SaveDir() + "/no-such.json");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

TEST_F(SaveCommand, CheckFindsADamagedStoreAndTheGameStartsWithAMessage) {
    EXPECT_EQ(Save("check").exitCode, 0); // nothing saved yet is not a fault
    // 4096 bytes of one value lack the header a SQLite file begins with, so the store cannot be
    // read as a database.
    Write("save.db", std::string(4096, '\x13'));
    const GameRun check = Save("check");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find("save.db"), std::string::npos) << check.err;
    EXPECT_EQ(Save("export").exitCode, 1);

    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(),
                                 "{\"cmd\":\"wait\",\"frames\":5}\n{\"cmd\":\"get\",\"key\":\"save.warnings\"}\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    // The first line answers the wait; the second call leaves the answer with the warnings in
    // line.
    std::getline(lines, line);
    std::getline(lines, line);
    const json warnings = json::parse(line)["value"];
    ASSERT_EQ(warnings.size(), 1u) << line;
    EXPECT_NE(warnings[0].get<std::string>().find("存档"), std::string::npos);
    EXPECT_NE(run.err.find("could not be read"), std::string::npos);
    // The start left a readable store in place of the damaged one, so the check that failed above
    // now passes.
    const GameRun after = Save("check");
    EXPECT_EQ(after.exitCode, 0) << after.out;
    EXPECT_NE(after.out.find("PlayerInfo: ok"), std::string::npos) << after.out;
}

// The store's own bookkeeping disagrees (a record is gone while its copies are kept): check and
// export fail, and the next start brings the record back from its copy and says so.
TEST_F(SaveCommand, ARecordMissingFromAStoreThatKeepsItsCopiesIsDamage) {
    const std::string drive = "{\"cmd\":\"wait\",\"frames\":200}\n{\"cmd\":\"set\",\"key\":\"coin\",\"value\":7777}\n{\"cmd\":\"quit\"}\n";
    ASSERT_EQ(game.Run("--headless --drive --save-dir " + game.SaveDir(), drive).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.SaveDir() + "/save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM records WHERE key = 'PlayerInfo'", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the game opens the file again, so that no handle or lock of the test is in its
    // way.
    sqlite3_close(db);

    // Check and export have to come before the next start, which mends the store: afterwards check
    // exits with 0 again.
    const GameRun check = Save("check");
    EXPECT_EQ(check.exitCode, 1) << check.out;
    EXPECT_NE(check.err.find("PlayerInfo is missing"), std::string::npos) << check.err;
    EXPECT_EQ(Save("export").exitCode, 1);
    const GameRun run = game.Run("--headless --drive --save-dir " + game.SaveDir(),
                                 "{\"cmd\":\"wait\",\"frames\":200}\n{\"cmd\":\"get\",\"key\":\"save.warnings\"}\n"
                                 "{\"cmd\":\"get\",\"key\":\"coin\"}\n");
    const auto answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 3u) << run.out;
    EXPECT_EQ(answers[1]["value"].size(), 1u);
    EXPECT_EQ(answers[2]["value"], 7777);
    EXPECT_EQ(Save("check").exitCode, 0);
}

TEST_F(SaveCommand, BadArgumentsExitWithTwo) {
    for (const char* args : {"save", "save import", "save export --bogus", "save fly"}) {
        // Calls Run and not Save, which would append --save-dir and so change the argument lists
        // under test.
        const GameRun run = game.Run(args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.err;
    }
}

} // namespace
