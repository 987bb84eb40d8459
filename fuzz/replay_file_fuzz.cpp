// libFuzzer target for the recording reader (gearcar --replay FILE): any bytes must read as a
// recording or be refused with a reason, never crash or hang.
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz/gearcar_replay_file_fuzz -max_total_time=60
#include "app/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string why;
    const auto file = ReplayFile::Read(in, "input", why);
    if (!file && why.empty()) std::abort(); // a refusal always says why
    if (file) (void)file->LastFrame();
    return 0;
}
