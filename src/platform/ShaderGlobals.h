#pragma once
// Named float values shared by every material's shader ("globalUnscaledTime" drives the shine).
// Names are looked up as they are given, so setting a value every frame builds no string.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gc {

class ShaderGlobals {
public:
    static void SetFloat(std::string_view name, float value);
    // 0 when never set.
    static float GetFloat(std::string_view name);

private:
    static inline std::map<std::string, float, std::less<>> floats_;
};

} // namespace gc
