// The C-library decimal conversions (which the browser build uses for want of the floating-point
// std::from_chars and std::to_chars) keep the standard ones' contract: compared case by case.
#include "platform/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Runs each text through both parsers, as double and as float, and demands the same error code,
// the same end position and the same value.
TEST(CharConvTest, ReadingAgreesWithFromChars) {
    // Includes texts that strtod takes and from_chars does not, such as "+1", " 1" and the hex in
    // "0x1A", of which only the "0" is read. "1e39" is too large for float but fits double, so the
    // two types differ on it.
    const char* cases[] = {"0",    "1.5",  "-2.25", ".5",   "5.",    "1e3",   "1E-3", "12abc", "3.14159x", "",
                           "-",    "+1",   " 1",    "0x1A", "-0x1A", "abc",   "1e",   "1e+",   "inf",      "-nan",
                           "1e999", "0.1", "123456789012345678901234567890", "-0", "00012", "1e39", "1e-50", "3.4028235e38"};
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const char* last = text + std::strlen(text);
        // The argument picks the type and is also a marker: from_chars leaves the value alone on
        // failure, so both results must then still be 7.
        auto compare = [&](auto want) {
            auto got = want;
            const auto w = std::from_chars(text, last, want);
            const auto g = gc::CFromChars(text, last, got);
            EXPECT_EQ(g.ec, w.ec);
            EXPECT_EQ(g.ptr - text, w.ptr - text);
            // NaN is not equal to itself, so it needs its own check.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_EQ(got, want);
            }
        };
        compare(7.0);
        compare(7.0f);
    }
}

TEST(CharConvTest, WritingGivesTheShortestTextThatReadsBack) {
    for (float value : {0.1f, 1.0f, -2.5f, 3.14159274f, 1e-7f, 123456.789f, 16777216.0f, 0.0f, 1.17549435e-38f}) {
        char want[32], got[32];
        const auto w = std::to_chars(want, want + sizeof want, value);
        const auto g = gc::CToChars(got, got + sizeof got, value);
        ASSERT_EQ(g.ec, std::errc());
        // Neither writer ends its text with a zero, and strtof needs one, so the strings are cut
        // at the returned end pointers.
        const std::string mine(got, g.ptr), theirs(want, w.ptr);
        EXPECT_EQ(std::strtof(mine.c_str(), nullptr), value) << mine;
        // The same number of significant digits as the standard's shortest form (the notation may differ).
        auto digits = [](const std::string& s) {
            std::string d;
            for (char c : s.substr(0, s.find_first_of("eE"))) if (c >= '0' && c <= '9') d += c;
            // Leading and trailing zeros only place the decimal point: "1e-07" and "0.0000001"
            // both come down to "1". For zero nothing is left and the count is 0.
            d.erase(0, d.find_first_not_of('0'));
            while (!d.empty() && d.back() == '0') d.pop_back();
            return d.size();
        };
        EXPECT_EQ(digits(mine), digits(theirs)) << mine << " vs " << theirs;
    }
    char tiny[2];
    float value = 0.125f;
    EXPECT_EQ(gc::CToChars(tiny, tiny + sizeof tiny, value).ec, std::errc::value_too_large);
}

} // namespace
