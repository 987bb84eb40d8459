// libFuzzer target for the save record reader: any text must read into a record or be refused
// cleanly, and a record that reads must write out text that reads back to the same record.
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz/gearcar_save_record_fuzz -max_total_time=60
#include "core/DataContral.h"
#include "core/save/GameInfo.h"
#include "core/save/PlayerInfo.h"
#include "core/save/TapTapInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class T>
void ReadAndRoundTrip(const std::string& text) {
    T record;
    if (!DataContral::ParseRecord(text, record, T::SaveKey, nullptr)) return;
    const std::string written = record.ToJson().dump();
    T again;
    std::string error;
    if (!DataContral::ParseRecord(written, again, T::SaveKey, &error) || again.ToJson().dump() != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAndRoundTrip<PlayerInfo>(text);
    ReadAndRoundTrip<GameInfo>(text);
    ReadAndRoundTrip<TapTapInfo>(text);
    return 0;
}
