/*
 * Keeps the shared floats in one static map whose comparison takes a string_view directly, so only
 * a name's first set builds a string.
 */
#include "platform/ShaderGlobals.h"

namespace gc {

void ShaderGlobals::SetFloat(std::string_view name, float value) {
    if (const auto it = floats_.find(name); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(name, value);
    }
}

float ShaderGlobals::GetFloat(std::string_view name) {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

} // namespace gc
