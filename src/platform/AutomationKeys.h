#pragma once
// Named game values that the automation driver reads ("get") and, for test set-ups, writes
// ("set"). Each part of the game registers its own keys; docs/driver.md lists them all.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace gc {

class AutomationKeys {
public:
    using Getter = std::function<nlohmann::json()>;
    // Returns an error message, or an empty text when the value was taken.
    using Setter = std::function<std::string(const nlohmann::json&)>;

    static void Add(const std::string& key, Getter get, Setter set = nullptr);
    // A key may also be answered by a prefix handler ("item." → "item.1001.lv").
    using PrefixGetter = std::function<std::optional<nlohmann::json>(const std::string& rest)>;
    static void AddPrefix(const std::string& prefix, PrefixGetter get);

    static std::optional<nlohmann::json> Get(const std::string& key);
    // Empty text on success, else why the value was not set.
    static std::string Set(const std::string& key, const nlohmann::json& value);

private:
    struct Entry {
        Getter get;
        Setter set;
    };
    static std::map<std::string, Entry>& keys();
    static std::map<std::string, PrefixGetter>& prefixes();
};

} // namespace gc
