/*
 * Turns one line of a text table into typed values. The constructor cuts the line into cells and
 * checks their encoding; after that each Pull takes a cell through Next, parses it with the
 * helpers at the top and reports trouble through Fail. The pulls share one running index, so the
 * caller must make them in column order. A bad cell does not stop the row: later pulls carry on,
 * and the faults gather in Errors.
 */
#include "core/config/DataRow.h"

#include "platform/CharConv.h"

#include <charconv>
#include <cmath>

namespace {

// Where the first byte lies that does not belong to well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF: what the document's decoder accepts), or npos.
std::size_t FirstNonUtf8(std::string_view s) {
    // Walks one character at a time: the first byte tells how many bytes follow and, for some
    // values, narrows the second. The result is the start of the faulty character, even when a
    // later byte is the wrong one.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one
            // above 0x9F a surrogate. The limits for 0xF0 and 0xF4 likewise shut out overlong
            // forms and values past U+10FFFF.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) return i;
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return i;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return std::string_view::npos;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first. The
    // end check makes "12a" fail instead of reading as 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = gc::FromChars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ParseElement(std::string_view s, int& out) { return ParseInt(s, out); }
bool ParseElement(std::string_view s, float& out) { return ParseFloat(s, out); }

// Splits on commas and stops at the first item that cannot be read, which goes into bad. An empty
// cell is an empty list, but an empty item is an error, as in "1,,2" or "1,2,". The items before a
// bad one are already in out, so the caller has to drop them.
template <class T>
bool ParseArray(std::string_view cell, std::vector<T>& out, std::string& bad) {
    if (cell.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        const std::string_view item = TrimSpaces(cell.substr(start, comma == std::string_view::npos ? comma : comma - start));
        T value{};
        if (!ParseElement(item, value)) {
            bad = std::string(item);
            return false;
        }
        out.push_back(value);
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

} // namespace

DataRow::DataRow(std::string_view data, int line) : Line(line) {
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = data.find('\t', start);
        Cells.emplace_back(data.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (const std::size_t bad = FirstNonUtf8(Cells.back()); bad != std::string_view::npos) {
            static const char* hex = "0123456789ABCDEF";
            const auto b = static_cast<unsigned char>(Cells.back()[bad]);
            // The cell has just been added, so the size of Cells is its column counted from 1.
            Errors.push_back({static_cast<int>(Cells.size()), std::string("is not UTF-8 text (byte 0x") + hex[b >> 4] +
                                                                  hex[b & 15] + " at byte " + std::to_string(bad + 1) +
                                                                  " of the cell); tables are saved as UTF-8"});
        }
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
}

std::string_view DataRow::Next() {
    // The index moves on even past the last cell, so a short row gives empty cells for its missing
    // columns.
    const int index = m_iPullIndex++;
    return index < static_cast<int>(Cells.size()) ? TrimSpaces(Cells[index]) : std::string_view();
}

void DataRow::Fail(std::string_view cell, std::string_view what) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "..." + std::string.
    std::string message = "\"";
    message.append(cell).append("\" ").append(what);
    // Next has already moved the index on, so it now equals the column counted from 1: the cell at
    // index 2 is reported as column 3.
    Errors.push_back({m_iPullIndex, std::move(message)});
}

template <class T>
void DataRow::PullNumber(T& value, const char* what) {
    const std::string_view cell = Next();
    value = 0;
    if (!cell.empty() && !ParseElement(cell, value)) {
        // ParseFloat may have stored an infinite value before turning it down, so the default is
        // set again.
        value = 0;
        Fail(cell, what);
    }
}

void DataRow::Pull(int& value) { PullNumber(value, "is not a whole number"); }
void DataRow::Pull(float& value) { PullNumber(value, "is not a number"); }

void DataRow::Pull(bool& value) {
    const std::string_view cell = Next();
    value = false;
    if (cell.empty() || cell == "0" || cell == "false" || cell == "FALSE" || cell == "False") return;
    if (cell == "1" || cell == "true" || cell == "TRUE" || cell == "True") {
        value = true;
        return;
    }
    Fail(cell, "is not 0, 1, true or false");
}

void DataRow::Pull(std::string& value) { value = std::string(Next()); }

template <class T>
void DataRow::PullArray(ConfigArray<T>& value, const char* what) {
    std::vector<T> values;
    std::string bad;
    if (!ParseArray(Next(), values, bad)) {
        Fail(bad, what);
        // A list is taken whole or not at all: "1,x,3" reports x and leaves the array empty.
        values.clear();
    }
    value = ConfigArray<T>(std::move(values));
}

void DataRow::Pull(ConfigArray<int>& value) { PullArray(value, "in the list is not a whole number"); }
void DataRow::Pull(ConfigArray<float>& value) { PullArray(value, "in the list is not a number"); }
