#include "platform/ShaderGlobals.h"

namespace gc {

float ShaderGlobals::GetFloat(const std::string& name) {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

} // namespace gc
