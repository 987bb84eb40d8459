// Decoding the configuration document the build makes from data/tables, as the boot does.
#include "core/DataContral.h"
#include "core/config/GameConfigurations.h"
#include "core/config/GameConfigurationsChecker.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

namespace {

// Reads the document on the first call and keeps it for the process, so both benchmarks share one
// copy.
const std::string& Document() {
    static const std::string bytes = [] {
        std::string data;
        gc::Resources::LoadBytes(DataContral::ConfigurationsFile, data);
        return data;
    }();
    return bytes;
}

void BM_DecodeConfigurations(benchmark::State& state) {
    const std::string& bytes = Document();
    // No return is needed here: after SkipWithError the range-for over state runs no iterations.
    if (bytes.empty()) state.SkipWithError("the configuration document was not built");
    std::string error;
    for (auto _ : state) {
        // A fresh document each pass, so no pass decodes into an earlier one's contents; building
        // and destroying it is timed too.
        GameConfigurations doc;
        benchmark::DoNotOptimize(GameConfigurations::Decode(bytes, doc, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeConfigurations)->Unit(benchmark::kMillisecond);

void BM_CheckConfigurations(benchmark::State& state) {
    GameConfigurations doc;
    std::string error;
    // Decoded once ahead of the loop, which leaves only building the checker and its Check() in
    // the measured time.
    GameConfigurations::Decode(Document(), doc, error);
    ResourcesConfig resources;
    ResourcesConfig::Load(resources, error);
    for (auto _ : state) benchmark::DoNotOptimize(GameConfigurationsChecker(doc, &resources, nullptr).Check());
}
BENCHMARK(BM_CheckConfigurations)->Unit(benchmark::kMillisecond);

} // namespace
