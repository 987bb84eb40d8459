/*
 * Looks up a message and builds its text in one pass from left to right, copying the plain
 * stretches and putting arguments in place of placeholders. Get asks gc::Resources for the
 * document on each call and keeps nothing between calls.
 */
#include "core/Texts.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

std::string Texts::Get(const std::string& key, const std::map<std::string, std::string>& args) {
    std::string error;
    const nlohmann::json* table = gc::Resources::LoadJson(File, &error);
    if (!table || !table->is_object()) {
        gc::Log::Error(std::string("the messages ") + File + " cannot be read" + (error.empty() ? "" : ": " + error));
        return key;
    }
    const auto it = table->find(key);
    // The type is checked too, because get<std::string>() throws on a JSON value that is not a
    // string.
    if (it == table->end() || !it->is_string()) {
        gc::Log::Error("no message \"" + key + "\" in " + File);
        return key;
    }
    std::string text = it->get<std::string>();
    // Each "{name}" takes its argument; text outside the braces stays as written.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t open = text.find('{', i);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const std::string name = text.substr(open + 1, close - open - 1);
        if (const auto arg = args.find(name); arg != args.end()) {
            out += arg->second;
        } else {
            gc::Log::Error("the message \"" + key + "\" wants {" + name + "}, which was not given");
            return key;
        }
        // Goes on behind the "}" in text, not in out, so braces inside an argument's value are not
        // filled in again.
        i = close + 1;
    }
    return out;
}
