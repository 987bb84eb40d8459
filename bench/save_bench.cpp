// One full save of the player's and the clock's records, as the clock does every 61 seconds and
// on every focus change (target: 2 ms or less).
#include "core/DataContral.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

void BM_SaveData(benchmark::State& state) {
    char pattern[] = "/tmp/gearcar-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    gc::Paths::SetUserDataDir(dir);
    DataContral::CloseStore();
    DataContral::LoadData(nullptr);
    for (auto _ : state) {
        // Both records change between saves, so each save also keeps a new copy of each.
        DataContral::gameData->GameTime += 1;
        DataContral::playerData->WorldInfos[0].Currency[0] += 1;
        DataContral::SaveData(DataContral::Durability::Synced);
    }
    DataContral::CloseStore();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

} // namespace
