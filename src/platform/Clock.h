#pragma once
// The wall clock, counted in 100-ns ticks since 0001-01-01 00:00 UTC (the unit of the time
// stamps in the saves). Tests replace the source to move time: a new day, a new year, a clock
// that goes backwards.
#include <cstdint>
#include <functional>

namespace gc {

class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    static std::int64_t UtcNowTicks();
    // The system clock, whatever the source.
    static std::int64_t SystemNowTicks();
    // Replaces the time source; an empty function restores the system clock.
    static void SetSource(std::function<std::int64_t()> source);

    struct LocalDate {
        int year;
        int dayOfYear; // 1 to 366
    };
    // The local calendar date of a moment, in the device's time zone.
    static LocalDate ToLocalDate(std::int64_t utcTicks);
    // How far local time is ahead of UTC at that moment, in ticks.
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);

private:
    static std::function<std::int64_t()>& Source();
};

} // namespace gc
