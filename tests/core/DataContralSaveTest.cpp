/*
 * Checks that the player and game records are created, saved, reset and recovered from damage. The
 * tests change the records in memory or put raw bytes in the store, call LoadData, SaveData or
 * CleanData, and then compare the live objects with the stored JSON. Recovery works on two levels:
 * a bad record falls back to its last good copy or else to defaults, and a bad file is put aside
 * while a new one is begun.
 */
#include "SaveWorld.h"
#include "core/save/TapTapInfo.h"

#include <filesystem>
#include <fstream>

namespace {

class DataContralSave : public SaveWorld {};

TEST_F(DataContralSave, FirstStartWritesBothRecordsWithTheirDefaults) {
    bool finished = false;
    DataContral::LoadData([&] { finished = true; });
    // The callback has run by the time LoadData returns.
    EXPECT_TRUE(finished);
    const auto player = Stored("PlayerInfo");
    ASSERT_TRUE(player.is_object());
    const auto& world = player["WorldInfos"][0];
    EXPECT_EQ(world["Currency"][0], 400);
    EXPECT_EQ(world["Currency"][1], 0);
    EXPECT_EQ(world["CurrentLevel"], 0);
    EXPECT_EQ(world["LevelInfos"].size(), 11u);
    // JSON objects have text keys, so the numbers of the weapons are stored as strings.
    EXPECT_EQ(world["WeaponMaxRank"], (nlohmann::json{{"0", 0}, {"1", -1}, {"2", -1}}));
    const auto game = Stored("GameInfo");
    EXPECT_EQ(game["GameDays"], 0); // stored before the game model counts the first day
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    EXPECT_TRUE(DataContral::Game->IsNewDay());
    EXPECT_TRUE(DataContral::LoadWarnings.empty());

    // LoadData does not touch this record; it is first written, with empty defaults, when it is
    // loaded on its own.
    EXPECT_TRUE(Stored("TapTapInfo").is_null());
    DataContral::Load<TapTapInfo>();
    EXPECT_EQ(Stored("TapTapInfo"), (nlohmann::json{{"OpenID", ""}, {"UniontID", ""}}));
}

TEST_F(DataContralSave, SaveDataWritesBothRecordsAndCleanDataStartsAgain) {
    DataContral::LoadData(nullptr);
    DataContral::playerData->WorldInfos[0].Currency[0] = 1234;
    DataContral::gameData->GameTime = 77;
    DataContral::SaveData();
    EXPECT_EQ(Stored("PlayerInfo")["WorldInfos"][0]["Currency"][0], 1234);
    EXPECT_EQ(Stored("GameInfo")["GameTime"], 77);

    // The bare pointer stays valid after CleanData only because the game model still holds the old
    // record. Without that, the last check would read freed memory.
    const GameInfo* old = DataContral::gameData.get();
    DataContral::CleanData();
    EXPECT_EQ(Stored("PlayerInfo")["WorldInfos"][0]["Currency"][0], 400);
    EXPECT_EQ(Stored("GameInfo")["GameTime"], 0);
    EXPECT_EQ(DataContral::Game->Info.get(), old); // the model keeps its record until the next start
    EXPECT_EQ(old->GameTime, 77);
}

// A second game in the same process (the benchmarks play several) starts in a folder of its own:
// it must neither read the first game's progress nor write into its file.
TEST_F(DataContralSave, ANewSaveFolderGetsItsOwnStore) {
    DataContral::LoadData(nullptr);
    DataContral::playerData->WorldInfos[0].Currency[0] = 1234;
    DataContral::SaveData();

    TempDir other;
    ASSERT_TRUE(gc::Paths::SetUserDataDir(other.Path()));
    DataContral::LoadData(nullptr);
    // The default of 400 shows that the 1234 was not carried over, neither from the first file nor
    // from memory.
    EXPECT_FLOAT_EQ(DataContral::playerData->WorldInfos[0].Currency[0], 400);
    DataContral::playerData->WorldInfos[0].Currency[0] = 77;
    DataContral::SaveData();
    EXPECT_TRUE(std::filesystem::exists(other.Path() + "/save.db"));

    ASSERT_TRUE(gc::Paths::SetUserDataDir(dir.Path()));
    // Back in the first folder, its own 1234 must still be there and not the 77 saved in the
    // second.
    EXPECT_EQ(Stored("PlayerInfo")["WorldInfos"][0]["Currency"][0], 1234);
    DataContral::CloseStore();
}

TEST_F(DataContralSave, AnUnreadableRecordIsKeptAsideAndItsLastGoodCopyTakesOver) {
    // Each entry fails at a different stage: as text, as complete JSON, in the type of one field,
    // and in the kind of the whole value, which is valid JSON but a list.
    const std::pair<const char*, std::string> damages[] = {
        {"bytes that are not text", std::string("\xff\xfe{\x01\"Cur", 8)},
        {"cut short", R"({"CurrentWorldId":1,"WorldInfos":[{"Curr)"},
        {"a field of the wrong type", R"({"CurrentWorldId":"one"})"},
        {"not a record", "[1,2,3]"},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        ResetData();
        PlayerInfo good;
        good.WorldInfos[0].Currency[0] = 999;
        GameInfo game;
        game.GameTime = 55;
        // Saved in the regular way, so the store has a good copy to go back to once the raw write
        // below replaces it.
        ASSERT_TRUE(DataContral::Save(good));
        ASSERT_TRUE(DataContral::Save(game));
        ASSERT_TRUE(DataContral::Store().Save("PlayerInfo", bytes)); // written over the good record

        DataContral::LoadData(nullptr);
        EXPECT_FLOAT_EQ(DataContral::playerData->WorldInfos[0].Currency[0], 999);
        EXPECT_EQ(DataContral::gameData->GameTime, 55); // the readable record is untouched
        ASSERT_EQ(DataContral::LoadWarnings.size(), 1u);
        EXPECT_NE(DataContral::LoadWarnings[0].find("PlayerInfo"), std::string::npos);
        EXPECT_TRUE(Logged("the record PlayerInfo cannot be read"));
        const auto kept = DataContral::Store().KeptAside();
        ASSERT_FALSE(kept.empty());
        // Records set aside in earlier rounds may still be listed, so only the newest, the last
        // one, is compared.
        EXPECT_EQ(kept.back().key, "PlayerInfo");
        EXPECT_EQ(kept.back().bytes, bytes);
        EXPECT_EQ(Stored("PlayerInfo")["WorldInfos"][0]["Currency"][0], 999); // the good copy is the record again
    }
}

TEST_F(DataContralSave, WithNoGoodCopyLeftTheRecordStartsFromDefaults) {
    // The bad texts are written one after another, so whichever earlier copy is tried cannot be
    // parsed either.
    for (const char* bad : {"{", "{{", "{{{", "{{{{"}) ASSERT_TRUE(DataContral::Store().Save("GameInfo", bad));
    DataContral::LoadData(nullptr);
    EXPECT_EQ(DataContral::gameData->GameTime, 0);
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    ASSERT_EQ(DataContral::LoadWarnings.size(), 1u);
    EXPECT_TRUE(Logged("no good copy is left"));
    // Only the current record is put aside, not every bad copy tried after it.
    EXPECT_EQ(DataContral::Store().KeptAside().size(), 1u);
    EXPECT_TRUE(Stored("GameInfo").is_object());
}

TEST_F(DataContralSave, ADamagedFileStartsWithAMessageAndKeepsTheFile) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadData opens the file.
    std::ofstream(dir.Path() + "/save.db", std::ios::binary) << std::string(3000, '\x07');
    DataContral::LoadData(nullptr);
    ASSERT_FALSE(DataContral::LoadWarnings.empty());
    EXPECT_TRUE(Logged("could not be read"));
    // The damaged file gets a new name with a varying ending, so the folder is searched for the
    // fixed beginning.
    bool kept = false;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        kept |= e.path().filename().string().starts_with("save.db.damaged-");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Stored("PlayerInfo").is_object()); // the game goes on with a new file
}

} // namespace
