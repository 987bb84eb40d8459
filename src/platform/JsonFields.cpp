#include "platform/JsonFields.h"

#include <nlohmann/json.hpp>

namespace gc {

namespace {

const nlohmann::json* Field(const nlohmann::json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

bool NumberArray(const nlohmann::json* v, std::size_t minSize) {
    if (!v || !v->is_array() || v->size() < minSize) return false;
    for (const auto& e : *v)
        if (!e.is_number()) return false;
    return true;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

} // namespace

void JsonFields::Read(const nlohmann::json& fields, const char* key, float& out) {
    if (auto* v = Field(fields, key); v && v->is_number()) out = v->get<float>();
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, int& out) {
    if (auto* v = Field(fields, key); v && v->is_number_integer()) out = v->get<int>();
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, bool& out) {
    if (auto* v = Field(fields, key); v && v->is_boolean()) out = v->get<bool>();
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, std::string& out) {
    if (auto* v = Field(fields, key); v && v->is_string()) out = v->get<std::string>();
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Vec2& out) {
    if (auto* v = Field(fields, key); NumberArray(v, 2)) out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Vec3& out) {
    auto* v = Field(fields, key);
    if (!NumberArray(v, 2)) return;
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : 0.0f};
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Color& out) {
    auto* v = Field(fields, key);
    if (!v) return;
    if (v->is_string()) {
        if (auto c = ParseHexColor(v->get<std::string>())) out = *c;
    } else if (NumberArray(v, 3)) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
               v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
    }
}

std::optional<Color> JsonFields::ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

} // namespace gc
