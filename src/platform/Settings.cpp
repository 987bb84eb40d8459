#include "platform/Settings.h"

#include "platform/Paths.h"

#include <fstream>
#include <sstream>

namespace gc {

nlohmann::json& Settings::Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

bool Settings::MergeFile(const std::string& path, bool required, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required && error) *error = "settings file " + path + " cannot be read";
        return !required;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "settings file " + path + " is damaged (expected a JSON object of \"key\": value)";
        return false;
    }
    for (auto& [k, v] : doc.items()) Values()[k] = v;
    return true;
}

bool Settings::Load(const std::string& overrideFile, std::string* error) {
    Clear();
    if (!MergeFile(Paths::AssetsDir() + "/settings/defaults.json", true, error)) return false;
    if (!overrideFile.empty()) return MergeFile(overrideFile, true, error);
    return MergeFile(Paths::ConfigDir() + "/settings.json", false, error);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    return it != Values().end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto it = Values().find(key);
    return it != Values().end() && it->is_boolean() ? it->get<bool>() : fallback;
}

double Settings::GetNumber(const std::string& key, double fallback) {
    auto it = Values().find(key);
    return it != Values().end() && it->is_number() ? it->get<double>() : fallback;
}

bool Settings::Has(const std::string& key) { return Values().contains(key); }

void Settings::Set(const std::string& key, nlohmann::json value) { Values()[key] = std::move(value); }

void Settings::Clear() { Values() = nlohmann::json::object(); }

bool Settings::IsSecret(const std::string& key) {
    std::string lower;
    for (char c : key) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* word : {"key", "token", "secret", "code", "password"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string Settings::Describe() {
    std::string out;
    for (auto& [k, v] : Values().items()) {
        if (!out.empty()) out += ", ";
        out += k + "=" + (IsSecret(k) ? std::string(v.is_string() && v.get<std::string>().empty() ? "(empty)" : "(set)")
                                      : v.dump());
    }
    return out;
}

} // namespace gc
