#pragma once
// Readers for the template values of engine components: each takes the field when it is
// present and of the right shape and leaves the target unchanged otherwise. A field of the
// wrong shape is named in a warning ("RigidBody2D.drag: expected a number"), the component
// taken from the entry's "type".
//   numbers and flags as JSON values; vectors as [x, y] or [x, y, z];
//   colours as "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels from 0 to 1.
#include "platform/Math.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

class JsonFields {
public:
    static void Read(const nlohmann::json& fields, const char* key, float& out);
    static void Read(const nlohmann::json& fields, const char* key, int& out);
    static void Read(const nlohmann::json& fields, const char* key, bool& out);
    static void Read(const nlohmann::json& fields, const char* key, std::string& out);
    static void Read(const nlohmann::json& fields, const char* key, Vec2& out);
    static void Read(const nlohmann::json& fields, const char* key, Vec3& out);
    static void Read(const nlohmann::json& fields, const char* key, Color& out);
    static void Read(const nlohmann::json& fields, const char* key, std::vector<Vec2>& out); // [[x, y], ...]
    // A warning about a field, for checks the readers cannot make.
    static void Warn(const nlohmann::json& fields, const char* key, const std::string& problem);
    // A colour from "#rrggbb" or "#rrggbbaa"; none when the text is not one.
    static std::optional<Color> ParseHexColor(std::string_view text);
};

} // namespace gc
