#include "core/SceneExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Room for any float in fixed form with two decimals (3.4e38 has 39 digits).
constexpr std::size_t kDigitRoom = 64;

// Rounds half away from zero to the given decimals (0, 1 or 2) and writes it with exactly those
// decimals into out (kDigitRoom characters); the length written. std::to_chars in fixed form
// writes the very digits printf's "%.*f" does, without its locale and stream machinery (the
// floating damage numbers and HP labels format on every hit).
std::size_t FormatFixed(double value, int decimals, char* out) {
    static constexpr double kScales[] = {1, 10, 100};
    const double scale = kScales[decimals];
    // A tiny nudge keeps values such as 1.005 (stored as 1.00499…) on the side they are written.
    double rounded = std::round(value * scale * (1 + 1e-12)) / scale;
    if (rounded == 0) rounded = 0; // no "-0"
    const auto [end, error] = std::to_chars(out, out + kDigitRoom, rounded, std::chars_format::fixed, decimals);
    return error == std::errc{} ? static_cast<std::size_t>(end - out) : 0;
}

void SetWorldAxis(gc::Node* t, float gc::Vec3::*axis, float value) {
    gc::Vec3 p = t->Position();
    p.*axis = value;
    t->SetPosition(p);
}

void SetLocalAxis(gc::Node* t, float gc::Vec3::*axis, float value) {
    gc::Vec3 p = t->LocalPosition();
    p.*axis = value;
    t->SetLocalPosition(p);
}

} // namespace

const std::array<std::string, 57>& SceneExtension::units() {
    static const std::array<std::string, 57> table = [] {
        std::array<std::string, 57> t{"", "K", "m", "b", "t"};
        std::size_t i = 5;
        for (char first : {'a', 'b'})
            for (char second = 'a'; second <= 'z'; ++second) t[i++] = std::string{first, second};
        return t;
    }();
    return table;
}

std::string SceneExtension::ToNumString(float value, int index) {
    double v = value;
    std::size_t u = 0;
    int decimals;
    if (v >= 1000) {
        while (v >= 1000 && u + 1 < units().size()) {
            v /= 1000;
            ++u;
        }
        decimals = 2;
    } else {
        decimals = index == 0 ? 0 : index == 1 ? 1 : 2;
    }
    char digits[kDigitRoom];
    std::size_t length = FormatFixed(v, decimals, digits);
    if (std::string_view(digits, length).find('.') != std::string_view::npos) {
        while (length > 0 && digits[length - 1] == '0') --length;
        if (length > 0 && digits[length - 1] == '.') --length;
    }
    const std::string& unit = units()[u];
    std::string text;
    text.reserve(length + unit.size());
    text.append(digits, length).append(unit);
    return text;
}

std::string SceneExtension::ToNumString(int num, int index) { return ToNumString(static_cast<float>(num), index); }

std::string SceneExtension::GetTimeStr(float s, bool remainMS) {
    // Whole seconds first, so 59.6 s reads 01:00 and never 00:60; a countdown past zero reads 00:00.
    long long total = std::llround(std::max(0.0f, s));
    const long long d = total / 86400;
    total -= d * 86400;
    const long long h = total / 3600;
    total -= h * 3600;
    const long long m = total / 60;
    const long long sec = total - m * 60;
    char buf[48];
    std::string out;
    if (d >= 1) {
        std::snprintf(buf, sizeof buf, "%02lld:", d);
        out += buf;
    }
    if (d >= 1 || h >= 1) {
        std::snprintf(buf, sizeof buf, "%02lld:", h);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02lld:", m);
    out += buf;
    // The "00:00" form pads the seconds to four digits with a colon before the last two.
    std::snprintf(buf, sizeof buf, remainMS ? "00:%02lld" : "%02lld", sec);
    out += buf;
    return out;
}

void SceneExtension::SetActiveBetter(gc::Node* go, bool state) {
    if (go && go->ActiveSelf() != state) go->SetActive(state);
}

void SceneExtension::SetX(gc::Node* t, float x) { SetWorldAxis(t, &gc::Vec3::x, x); }
void SceneExtension::SetY(gc::Node* t, float y) { SetWorldAxis(t, &gc::Vec3::y, y); }
void SceneExtension::SetZ(gc::Node* t, float z) { SetWorldAxis(t, &gc::Vec3::z, z); }
void SceneExtension::SetLocalX(gc::Node* t, float x) { SetLocalAxis(t, &gc::Vec3::x, x); }
void SceneExtension::SetLocalY(gc::Node* t, float y) { SetLocalAxis(t, &gc::Vec3::y, y); }

void SceneExtension::SetColora(gc::Colorable* c, float a) {
    if (!c) return;
    gc::Color color = c->GetColor();
    color.a = a;
    c->SetColor(color);
}

gc::Vec2 SceneExtension::position2D(const gc::Node* t) { return t->Position().xy(); }

void SceneExtension::Visit(gc::Node* t, const std::function<void(gc::Node*)>& handler) {
    if (!t) return;
    handler(t);
    for (std::size_t i = 0; i < t->ChildCount(); ++i) Visit(t->Child(i), handler);
}

std::string SceneExtension::NewNodeName(std::string_view name, std::span<const int> values) {
    std::string out(name);
    for (int v : values) {
        out += '|';
        out += std::to_string(v);
    }
    return out;
}

std::string SceneExtension::NewNodeName(std::string_view name, std::span<const std::string> values) {
    std::string out(name);
    for (const auto& v : values) {
        out += '|';
        out += v;
    }
    return out;
}
