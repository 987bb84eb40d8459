/*
 * Reads the current time from a replaceable source, or from the system clock when none is set, and
 * converts tick counts to local dates and offsets. Both conversions go through whole Unix seconds
 * and the C library's time zone rules for that moment.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace gc {
namespace {

std::time_t ToTimeT(std::int64_t utcTicks) {
    // One tick before 1970 gives -((1 + 9999999) / 10000000) = -1, where plain division would give
    // 0.
    const std::int64_t t = utcTicks - Clock::UnixEpochTicks;
    // Round towards the past, so moments before 1970 fall on the right second.
    return static_cast<std::time_t>(t >= 0 ? t / Clock::TicksPerSecond : -((-t + Clock::TicksPerSecond - 1) / Clock::TicksPerSecond));
}

std::tm LocalTm(std::int64_t utcTicks) {
    const std::time_t t = ToTimeT(utcTicks);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

std::function<std::int64_t()>& Clock::Source() {
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t Clock::UtcNowTicks() {
    if (const auto& source = Source()) return source();
    return SystemNowTicks();
}

std::int64_t Clock::SystemNowTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return UnixEpochTicks + since1970.count();
}

void Clock::SetSource(std::function<std::int64_t()> source) { Source() = std::move(source); }

Clock::LocalDate Clock::ToLocalDate(std::int64_t utcTicks) {
    const std::tm tm = LocalTm(utcTicks);
    // tm_year counts from 1900 and tm_yday from 0.
    return {tm.tm_year + 1900, tm.tm_yday + 1};
}

// tm_gmtoff is in seconds east of UTC, so zones west of it give negative ticks.
std::int64_t Clock::LocalOffsetTicks(std::int64_t utcTicks) { return LocalTm(utcTicks).tm_gmtoff * TicksPerSecond; }

} // namespace gc
