/*
 * Copies JSON template values into typed variables. A reader looks its key up with Field and
 * returns silently when it is absent; a value of the wrong shape goes to Warn and the target keeps
 * what it held, so callers set their defaults before reading. An explicit null counts as present
 * and so brings a warning.
 */
#include "platform/JsonFields.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace gc {

namespace {

// Points into fields, so the result is usable only while that document lives unchanged.
const nlohmann::json* Field(const nlohmann::json& fields, const char* key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

// Takes a null v as a failed check. Longer arrays pass, but every element must be a number, the
// extra ones included.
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

void JsonFields::Warn(const nlohmann::json& fields, const char* key, const std::string& problem) {
    const bool named = fields.is_object() && fields.contains("type") && fields["type"].is_string();
    Log::Warning((named ? fields["type"].get<std::string>() : std::string("component")) + "." + key + ": " + problem);
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, float& out) {
    if (auto* v = Field(fields, key)) {
        if (v->is_number()) out = v->get<float>();
        else Warn(fields, key, "expected a number; kept " + std::to_string(out));
    }
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, int& out) {
    if (auto* v = Field(fields, key)) {
        // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
        // refused.
        if (v->is_number_integer()) out = v->get<int>();
        else Warn(fields, key, "expected a whole number; kept " + std::to_string(out));
    }
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, bool& out) {
    if (auto* v = Field(fields, key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else Warn(fields, key, std::string("expected true or false; kept ") + (out ? "true" : "false"));
    }
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, std::string& out) {
    if (auto* v = Field(fields, key)) {
        if (v->is_string()) out = v->get<std::string>();
        else Warn(fields, key, "expected a text; kept \"" + out + "\"");
    }
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Vec2& out) {
    if (auto* v = Field(fields, key)) {
        if (NumberArray(v, 2)) out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        else Warn(fields, key, "expected [x, y]; kept the old value");
    }
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Vec3& out) {
    auto* v = Field(fields, key);
    if (!v) return;
    if (!NumberArray(v, 2)) {
        Warn(fields, key, "expected [x, y] or [x, y, z]; kept the old value");
        return;
    }
    // A missing z becomes 0, not the target's old z.
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : 0.0f};
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, Color& out) {
    auto* v = Field(fields, key);
    if (!v) return;
    std::optional<Color> c;
    if (v->is_string()) {
        c = ParseHexColor(v->get<std::string>());
    } else if (NumberArray(v, 3)) {
        // Channels are taken as given, without clamping; a missing alpha means opaque.
        c = Color{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                  v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
    }
    if (c) out = *c;
    else Warn(fields, key, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]; kept the old colour");
}

void JsonFields::Read(const nlohmann::json& fields, const char* key, std::vector<Vec2>& out) {
    auto* v = Field(fields, key);
    if (!v) return;
    // Points gather in a local list so that one bad entry leaves the target whole. An empty array
    // is valid and empties the target.
    std::vector<Vec2> points;
    bool ok = v->is_array();
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
        const auto& p = (*v)[i];
        // Exactly two numbers here, where the single Vec2 reader ignores extras.
        ok = NumberArray(&p, 2) && p.size() == 2;
        if (ok) points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (ok) out = std::move(points);
    else Warn(fields, key, "expected a list of [x, y] points; kept the old value");
}

std::optional<Color> JsonFields::ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float ch[4] = {1, 1, 1, 1};
    // Each pair of digits fills one channel: in "#ff8000" i = 0, 2, 4 give 1, 128/255 and 0, and
    // alpha keeps its 1. The length check above keeps i + 2 inside the text.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

} // namespace gc
