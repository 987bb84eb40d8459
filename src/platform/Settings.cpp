/*
 * Keeps the program's settings in one shared JSON object. Load empties it, then merges the
 * defaults and one further file over them, so later values win key by key. The typed getters go
 * through Typed, which returns the caller's fallback for a missing key and also warns when the
 * type is wrong. Public and Describe give views of the values for showing, with secrets left out
 * or masked.
 */
#include "platform/Settings.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <fstream>
#include <set>
#include <sstream>

namespace gc {
namespace {

// Settings are flat "key": value pairs; no value needs more than a few levels of nesting.
constexpr int kMaxDepth = 16;

// Whether value nests deeper than the limit; the walk stops there, so its own depth is bounded.
bool TooDeep(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return false;
    // The document itself is depth 0, so sixteen levels of objects or arrays inside it pass and a
    // seventeenth is refused. Plain values do not count as a level.
    if (depth > kMaxDepth) return true;
    for (const auto& inner : value)
        if (TooDeep(inner, depth + 1)) return true;
    return false;
}

// Keys whose value of the wrong type has been named since the settings were loaded.
std::set<std::string>& Named() {
    static std::set<std::string> named;
    return named;
}

// A found value of the wrong type is named once per key, and the default stands in for it.
const nlohmann::json* Typed(const std::string& key, bool (nlohmann::json::*is)() const noexcept, const char* type) {
    std::set<std::string>& named = Named();
    auto it = Settings::Find(key);
    if (!it) return nullptr;
    if ((it->*is)()) return it;
    // The insert succeeds only the first time, so a setting read every frame does not fill the
    // log.
    if (named.insert(key).second)
        Log::Warning("the setting \"" + key + "\" should be " + type + ", not " + std::string(it->type_name()) +
                     "; its default is used");
    return nullptr;
}

} // namespace

nlohmann::json& Settings::Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

// All checks come before the merge, so a file that fails leaves the values as they were.
bool Settings::MergeFile(const std::string& path, bool required, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required && error) *error = "settings file " + path + " cannot be read";
        return !required;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error gives a discarded value, which is tested next.
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "settings file " + path + " is damaged (expected a JSON object of \"key\": value)";
        return false;
    }
    if (TooDeep(doc, 0)) {
        if (error) *error = "settings file " + path + " is nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return false;
    }
    // Only top-level keys are merged: an object under a key replaces the earlier one whole.
    for (auto& [k, v] : doc.items()) Values()[k] = v;
    return true;
}

// A given override file takes the place of the user's settings.json and must exist, while
// settings.json may be missing. If the second file fails, the defaults stay loaded.
bool Settings::Load(const std::string& overrideFile, std::string* error) {
    Clear();
    if (!MergeFile(Paths::AssetsDir() + "/settings/defaults.json", true, error)) return false;
    if (!overrideFile.empty()) return MergeFile(overrideFile, true, error);
    return MergeFile(Paths::ConfigDir() + "/settings.json", false, error);
}

// The pointer leads into the shared object, so it must not be kept across Clear or Load.
const nlohmann::json* Settings::Find(const std::string& key) {
    auto it = Values().find(key);
    return it != Values().end() ? &*it : nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const nlohmann::json* v = Typed(key, &nlohmann::json::is_string, "a text");
    return v ? v->get<std::string>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const nlohmann::json* v = Typed(key, &nlohmann::json::is_boolean, "true or false");
    return v ? v->get<bool>() : fallback;
}

// Whole numbers are accepted too: 3 is returned as 3.0.
double Settings::GetNumber(const std::string& key, double fallback) {
    const nlohmann::json* v = Typed(key, &nlohmann::json::is_number, "a number");
    return v ? v->get<double>() : fallback;
}

bool Settings::Has(const std::string& key) { return Values().contains(key); }

void Settings::Set(const std::string& key, nlohmann::json value) { Values()[key] = std::move(value); }

// Forgetting the named keys lets a wrong type be reported again after a reload.
void Settings::Clear() {
    Values() = nlohmann::json::object();
    Named().clear();
}

// Matches the words anywhere in the key, ignoring ASCII case: "apiToken" is secret through
// "token", and so is "keyboard" through "key".
bool Settings::IsSecret(const std::string& key) {
    std::string lower;
    for (char c : key) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* word : {"key", "token", "secret", "code", "password", "clientid"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

nlohmann::json Settings::Public() {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : Values().items())
        if (!IsSecret(k)) out[k] = v;
    return out;
}

std::string Settings::Describe() {
    std::string out;
    for (auto& [k, v] : Values().items()) {
        if (!out.empty()) out += ", ";
        // A secret shows only whether it is filled in. An empty text gives "(empty)", and any
        // other value, even one that is not a text, gives "(set)".
        out += k + "=" + (IsSecret(k) ? std::string(v.is_string() && v.get<std::string>().empty() ? "(empty)" : "(set)")
                                      : v.dump());
    }
    return out;
}

} // namespace gc
