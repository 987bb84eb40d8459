#pragma once
// A wall clock that tests move by hand, in a fixed time zone (UTC+8, no daylight saving), so
// calendar days and years fall where the test says. Restores the real clock when it ends.
#include "platform/Clock.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

class FakeClock {
public:
    static constexpr std::int64_t kOffsetHours = 8;

    FakeClock() {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz, hadTz_ = true;
        setenv("TZ", "CST-8", 1);
        tzset();
        gc::Clock::SetSource([this] { return now_; });
    }
    ~FakeClock() {
        gc::Clock::SetSource(nullptr);
        if (hadTz_) setenv("TZ", savedTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // UTC ticks of a UTC calendar time.
    static std::int64_t Utc(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
        // Days from 1970-01-01 of a proleptic Gregorian date.
        y -= m <= 2;
        const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        const std::int64_t yoe = y - era * 400;
        const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const std::int64_t days = era * 146097 + doe - 719468;
        return gc::Clock::UnixEpochTicks + ((days * 24 + hh) * 3600 + mm * 60 + ss) * gc::Clock::TicksPerSecond;
    }
    // UTC ticks of a local calendar time in the test's zone.
    static std::int64_t Local(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
        return Utc(y, m, d, hh, mm, ss) - kOffsetHours * 3600 * gc::Clock::TicksPerSecond;
    }

    void Set(std::int64_t utcTicks) { now_ = utcTicks; }
    void Advance(double seconds) { now_ += static_cast<std::int64_t>(seconds * gc::Clock::TicksPerSecond); }
    std::int64_t Now() const { return now_; }

private:
    std::int64_t now_ = Local(2026, 3, 14, 12, 0, 0);
    std::string savedTz_;
    bool hadTz_ = false;
};
