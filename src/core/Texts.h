#pragma once
// The player-facing messages, by key, from the data file "Config/Texts.json" (docs/content.md),
// so the words live with the content, not in the code. A message may hold placeholders
// ("存档{name}已损坏…") that Get fills from its arguments. A missing or damaged file, an unknown
// key or a placeholder without an argument is an error in the log, and the key itself stands
// in for the message, so a fault shows instead of passing silently.
#include <map>
#include <string>

class Texts {
public:
    static constexpr const char* File = "Config/Texts.json";

    static std::string Get(const std::string& key, const std::map<std::string, std::string>& args = {});
};
