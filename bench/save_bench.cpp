// One full save of the player's and the clock's records, as the clock does every 61 seconds and
// on every focus change (target: 2 ms or less).
#include "TempDir.h"

#include "core/DataContral.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SaveData(benchmark::State& state) {
    const TempDir dir("gearcar-bench");
    gc::Paths::SetUserDataDir(dir.Path());
    DataContral::CloseStore();
    DataContral::LoadData(nullptr);
    for (auto _ : state) {
        // Both records change between saves, so each save also keeps a new copy of each.
        DataContral::gameData->GameTime += 1;
        DataContral::playerData->WorldInfos[0].Currency[0] += 1;
        DataContral::SaveData(DataContral::Durability::Synced);
    }
    DataContral::CloseStore();
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

} // namespace
