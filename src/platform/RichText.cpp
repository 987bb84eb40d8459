/*
 * Splits marked-up text into runs of one colour in a single left-to-right pass, with the open
 * colours on a stack so that a closing tag brings back the enclosing one. Strip joins the runs
 * Parse returns, so both agree on what counts as a tag.
 */
#include "platform/RichText.h"

#include "platform/JsonFields.h"

namespace gc {

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        std::optional<Color> color;
        if (!open.empty()) color = open.back();
        // Neighbours of equal colour merge: "a", an empty coloured pair, then "b" gives one run
        // "ab".
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += current;
        } else {
            runs.push_back({current, color});
        }
        current.clear();
    };
    static constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i);
            if (rest.starts_with(kOpen)) {
                const std::size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    if (auto c = JsonFields::ParseHexColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                        // Flush before the stack changes, as it gives the pending text the colour
                        // on top.
                        flush();
                        open.push_back(*c);
                        i += end + 1;
                        continue;
                    }
                }
            } else if (rest.starts_with(kClose) && !open.empty()) {
                flush();
                open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

} // namespace gc
