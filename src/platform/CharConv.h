#pragma once
// Decimal text to and from floating point without the locale, as std::from_chars and
// std::to_chars do. GCC's library has the floating-point overloads; the libc++ of the browser build
// (emscripten 3.1) has only the integer ones, so there FromChars and ToChars keep the same contract
// on the C functions (CFromChars, CToChars): no leading space or '+', no hexadecimal, the longest
// prefix that is a number read, out-of-range values refused, and the shortest text that reads back as
// the same float.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace gc {

template <class T>
std::from_chars_result CFromChars(const char* first, const char* last, T& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool refused = digits == last || !(*digits == '.' || (*digits >= '0' && *digits <= '9') || *digits == 'i' ||
                                             *digits == 'I' || *digits == 'n' || *digits == 'N');
    if (refused) return {first, std::errc::invalid_argument};
    // "0x1A" reads as the 0 before the x: the standard reads no hexadecimal without being asked to.
    const bool hex = last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, hex ? digits + 1 : last); // the C functions read up to a terminating zero
    char* end = nullptr;
    errno = 0;
    T read;
    if constexpr (std::is_same_v<T, float>) read = std::strtof(text.c_str(), &end);
    else read = static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range}; // the value is left as it was
    value = read;
    return {stop, std::errc()};
}

inline std::to_chars_result CToChars(char* first, char* last, float value) {
    char text[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    const std::string out(text);
    if (static_cast<std::ptrdiff_t>(out.size()) > last - first) return {last, std::errc::value_too_large};
    return {std::copy(out.begin(), out.end(), first), std::errc()};
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}

inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

#else

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return CFromChars(first, last, value);
}

inline std::to_chars_result ToChars(char* first, char* last, float value) { return CToChars(first, last, value); }

#endif

} // namespace gc
