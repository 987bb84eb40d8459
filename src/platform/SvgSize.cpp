#include "platform/SvgSize.h"

#include "platform/CharConv.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace gc {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where the first element starts, past the XML declaration, processing instructions, comments and
// the document type; npos when the text ends first.
std::size_t FirstElement(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != npos) {
        std::string_view close;
        if (text.substr(at, 4) == "<!--") close = "-->";
        else if (text.substr(at, 2) == "<?") close = "?>";
        else if (text.substr(at, 2) == "<!") close = ">";
        else return at;
        at = text.find(close, at + 2);
        if (at == npos) return npos;
        at += close.size();
    }
    return npos;
}

// A positive number, in pixels when a unit is given; nothing around it (the rasteriser reads a
// space before the number as no size).
std::optional<float> Pixels(std::string_view value) {
    if (value.ends_with("px")) value.remove_suffix(2);
    float v = 0;
    const auto [end, ec] = FromChars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// The width and height of "min-x min-y width height": four numbers apart by spaces or commas,
// nothing before or after them.
std::optional<Vec2> ViewBoxSize(std::string_view value) {
    float numbers[4];
    const char* at = value.data();
    const char* const end = value.data() + value.size();
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            const char* const gap = at;
            while (at != end && (*at == ' ' || *at == ',')) ++at;
            if (at == gap) return std::nullopt;
        }
        const auto [next, ec] = FromChars(at, end, numbers[i]);
        if (ec != std::errc() || !std::isfinite(numbers[i])) return std::nullopt;
        at = next;
    }
    if (at != end || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

} // namespace

std::optional<Vec2> SvgSize::OfText(std::string_view text) {
    std::size_t at = FirstElement(text);
    if (at == npos || text.substr(at, 4) != "<svg" || at + 4 >= text.size()) return std::nullopt;
    at += 4;
    if (!IsSpace(text[at]) && text[at] != '>' && text[at] != '/') return std::nullopt;
    std::optional<std::string_view> width, height, viewBox;
    for (;;) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size()) return std::nullopt; // the element is cut off
        if (text[at] == '>' || text[at] == '/') break;
        const std::size_t eq = text.find('=', at);
        if (eq == npos) return std::nullopt;
        std::string_view name = text.substr(at, eq - at);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        if (std::any_of(name.begin(), name.end(), IsSpace)) return std::nullopt; // a name without a value
        std::size_t open = eq + 1;
        while (open < text.size() && IsSpace(text[open])) ++open;
        if (open >= text.size() || (text[open] != '"' && text[open] != '\'')) return std::nullopt;
        const std::size_t close = text.find(text[open], open + 1);
        if (close == npos) return std::nullopt;
        const std::string_view value = text.substr(open + 1, close - open - 1);
        if (name == "width") width = value;
        else if (name == "height") height = value;
        else if (name == "viewBox") viewBox = value;
        at = close + 1;
    }
    const std::optional<Vec2> box = viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
    if (viewBox && !box) return std::nullopt;
    const std::optional<float> w = width ? Pixels(*width) : box ? std::optional<float>(box->x) : std::nullopt;
    const std::optional<float> h = height ? Pixels(*height) : box ? std::optional<float>(box->y) : std::nullopt;
    if (!w || !h) return std::nullopt;
    return Vec2{std::ceil(*w), std::ceil(*h)};
}

std::optional<Vec2> SvgSize::OfFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return OfText(head);
}

} // namespace gc
