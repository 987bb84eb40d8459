#pragma once
// The colour markup of game texts: "<color=#rrggbb>…</color>" (or #rrggbbaa), nestable. A tag
// that is not well formed, or a closing tag with nothing open, stays as literal text; a colour
// left open runs to the end.
#include "platform/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

struct TextRun {
    std::string text;
    std::optional<Color> color; // none: the text's own colour
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

} // namespace gc
