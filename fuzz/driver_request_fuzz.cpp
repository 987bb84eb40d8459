// libFuzzer target for the automation driver's request parser: any line must get exactly one
// JSON answer with "ok", never a crash. Frames do not run (the frame step does nothing) and no
// renderer is installed, so no request draws or writes a file.
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz/gearcar_driver_fuzz -max_total_time=60
#include "app/ComponentTypes.h"
#include "app/Driver.h"
#include "app/DriverKeys.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        RegisterComponentTypes();
        RegisterAutomationKeys();
        return true;
    }();
    (void)ready;
    Driver driver([] {});
    const std::string answer = driver.Handle(std::string(reinterpret_cast<const char*>(data), size));
    const auto parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) std::abort();
    return 0;
}
