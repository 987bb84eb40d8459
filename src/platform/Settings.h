#pragma once
// Everything the game calls a setting (service ids, keys and tokens, the redeem code, the privacy
// address, debug flags) comes from settings files, never from code: first the defaults shipped in
// assets/settings/defaults.json, then the player's settings.json in the user config folder, or
// the file named by --settings. Keys are dotted names ("ads.appKey"). Secret values are never
// written to the log.
#include <nlohmann/json.hpp>
#include <string>

namespace gc {

class Settings {
public:
    // Loads the shipped defaults and then the override file (empty: the user config folder's
    // settings.json when it exists). False with a message when a file is damaged or, when it
    // was named explicitly, missing, or nested deeper than any setting needs.
    static bool Load(const std::string& overrideFile, std::string* error);
    static bool MergeFile(const std::string& path, bool required, std::string* error);

    // A value of another type than asked for is named in the log (once per key) and the
    // fallback is returned.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool GetBool(const std::string& key, bool fallback = false);
    static double GetNumber(const std::string& key, double fallback = 0);
    static bool Has(const std::string& key);
    // The value of a key as it was read, or null.
    static const nlohmann::json* Find(const std::string& key);
    static void Set(const std::string& key, nlohmann::json value);
    static void Clear();

    // Keys whose values must stay out of logs and screens.
    static bool IsSecret(const std::string& key);
    // Every key with its value, secret keys left out (a recording of the run keeps them).
    static nlohmann::json Public();
    // One line naming every key, with secret values masked.
    static std::string Describe();

private:
    static nlohmann::json& Values();
};

} // namespace gc
