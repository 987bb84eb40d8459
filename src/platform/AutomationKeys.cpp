/*
 * Keeps two tables, exact keys and prefixes, which parts of the game fill and Get searches in that
 * order; Set looks at exact keys only.
 */
#include "platform/AutomationKeys.h"

namespace gc {

std::map<std::string, AutomationKeys::Entry>& AutomationKeys::keys() {
    // Built on first use, so a key registered during static initialisation finds its table ready.
    static std::map<std::string, Entry> table;
    return table;
}

std::map<std::string, AutomationKeys::PrefixGetter>& AutomationKeys::prefixes() {
    static std::map<std::string, PrefixGetter> table;
    return table;
}

void AutomationKeys::Add(const std::string& key, Getter get, Setter set) {
    keys()[key] = {std::move(get), std::move(set)};
}

void AutomationKeys::AddPrefix(const std::string& prefix, PrefixGetter get) { prefixes()[prefix] = std::move(get); }

std::optional<nlohmann::json> AutomationKeys::Get(const std::string& key) {
    if (auto it = keys().find(key); it != keys().end() && it->second.get) return it->second.get();
    // Prefixes are tried in sorted order, and a handler that returns nothing passes the key on.
    // For the prefix "item.", the key "item.1001.lv" arrives as "1001.lv", while "item." alone
    // does not match.
    for (auto& [prefix, get] : prefixes())
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
            if (auto v = get(key.substr(prefix.size()))) return v;
    return std::nullopt;
}

std::string AutomationKeys::Set(const std::string& key, const nlohmann::json& value) {
    auto it = keys().find(key);
    if (it == keys().end()) return "unknown key \"" + key + "\"";
    if (!it->second.set) return "key \"" + key + "\" cannot be set";
    return it->second.set(value);
}

} // namespace gc
