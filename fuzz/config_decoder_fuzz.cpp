// libFuzzer target for the configuration document: any bytes must decode or be refused
// cleanly, and whatever decodes must survive the checker.
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz/gearcar_config_decoder_fuzz -max_total_time=60
#include "core/config/GameConfigurations.h"
#include "core/config/GameConfigurationsChecker.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameConfigurations doc;
    std::string error;
    if (GameConfigurations::Decode(std::string_view(reinterpret_cast<const char*>(data), size), doc, error)) {
        GameConfigurationsChecker(doc, nullptr, nullptr).Check();
        std::string bytes;
        doc.Encode(bytes, error);
    }
    return 0;
}
