#pragma once
// Named float values shared by every material's shader ("globalUnscaledTime" drives the shine).
#include <map>
#include <string>

namespace gc {

class ShaderGlobals {
public:
    static void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // 0 when never set.
    static float GetFloat(const std::string& name);

private:
    static inline std::map<std::string, float> floats_;
};

} // namespace gc
