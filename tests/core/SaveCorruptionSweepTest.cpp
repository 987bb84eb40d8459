// Damage at random places in a save file that holds progress, one byte at a time, each followed
// by a start: every start either finds the saved progress or tells the player, with the damaged
// file kept aside. Never the defaults without a word.
//   GEARCAR_SWEEP_POSITIONS=all   changes every byte of the file (a few minutes)
//   GEARCAR_SWEEP_POSITIONS=N     changes N positions drawn with a fixed seed (default 3000)
#include "SaveWorld.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SaveCorruptionSweep : public SaveWorld {
protected:
    std::string FileBytes() const {
        std::ifstream in(dir.Path() + "/save.db", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Empties the save folder and puts bytes there as the save file.
    void PutFile(const std::string& bytes) {
        for (const auto& e : fs::directory_iterator(dir.Path())) fs::remove_all(e.path());
        std::ofstream(dir.Path() + "/save.db", std::ios::binary) << bytes;
    }
    bool KeptAside() {
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().starts_with("save.db.damaged-")) return true;
        return !DataContral::Store().KeptAside().empty();
    }
};

TEST_F(SaveCorruptionSweep, EveryDamagedStartKeepsTheProgressOrSaysSo) {
    constexpr float kCoins = 98765;
    constexpr int kGameTime = 4321;
    {
        auto player = DataContral::Load<PlayerInfo>();
        auto game = DataContral::Load<GameInfo>();
        for (int i = 1; i <= 4; ++i) { // a few saves, so earlier copies are kept
            player->WorldInfos[0].Currency[0] = kCoins - 4.0f + static_cast<float>(i);
            game->GameTime = kGameTime - 4 + i;
            ASSERT_TRUE(DataContral::SaveRecords({{PlayerInfo::SaveKey, player.get()}, {GameInfo::SaveKey, game.get()}}));
        }
        ResetData();
    }
    const std::string good = FileBytes();
    ASSERT_GT(good.size(), 4096u);
    ASSERT_FALSE(fs::exists(dir.Path() + "/save.db-wal"));

    std::vector<std::size_t> positions;
    const char* env = std::getenv("GEARCAR_SWEEP_POSITIONS");
    std::mt19937 random(20261224);
    if (env && std::string(env) == "all") {
        for (std::size_t i = 0; i < good.size(); ++i) positions.push_back(i);
    } else {
        const int count = env ? std::atoi(env) : 3000;
        std::uniform_int_distribution<std::size_t> at(0, good.size() - 1);
        for (int i = 0; i < count; ++i) positions.push_back(at(random));
    }
    std::uniform_int_distribution<int> flip(1, 255);

    std::map<std::string, int> outcomes;
    std::vector<std::string> faults;
    for (const std::size_t position : positions) {
        std::string bytes = good;
        bytes[position] = static_cast<char>(bytes[position] ^ flip(random));
        PutFile(bytes);
        ResetData();
        const auto player = DataContral::Load<PlayerInfo>();
        const auto game = DataContral::Load<GameInfo>();
        const bool progress = player->WorldInfos[0].Currency[0] == kCoins && game->GameTime == kGameTime;
        const bool warned = !DataContral::LoadWarnings.empty();
        const bool kept = KeptAside();
        const bool saves = DataContral::Save(*player);
        std::string outcome = progress && !warned ? "progress, nothing to say"
                              : progress && kept  ? "progress recovered, player told, damage kept aside"
                              : warned && kept    ? "progress lost, player told, damage kept aside"
                                                  : "";
        if (outcome.empty() || !saves) {
            faults.push_back("byte " + std::to_string(position) + " (page " + std::to_string(position / 4096 + 1) + "): " +
                             (progress ? "progress" : "no progress") + (warned ? ", told" : ", not told") +
                             (kept ? ", kept" : ", not kept") + (saves ? "" : ", saving fails"));
            outcome = "fault";
        }
        ++outcomes[outcome];
    }
    std::cout << "corruption sweep: " << positions.size() << " positions of a " << good.size() << "-byte save file\n";
    for (const auto& [outcome, n] : outcomes) std::cout << "  " << n << "  " << outcome << "\n";
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " starts went wrong";
}

} // namespace
