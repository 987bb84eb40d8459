/*
 * Checks how timestamps convert between UTC ticks and the stored 64-bit form, in which a local
 * time carries the top bit. Fixed dates pin the tick scale and the bit pattern first. A FakeClock
 * then supplies the current time, so that Now and SecondsSince give results known beforehand.
 */
#include "FakeClock.h"
#include "core/save/BinaryDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryDateTime, TicksCountFromYearOneInUtc) {
    EXPECT_EQ(FakeClock::Utc(1, 1, 1), 0);
    EXPECT_EQ(FakeClock::Utc(1970, 1, 1), 621355968000000000LL);
    EXPECT_EQ(FakeClock::Utc(2024, 1, 1), 638396640000000000LL);
    // A second holds 10,000,000 ticks, so adding 9,999,999 reaches the last tick of year 9999, the
    // highest the calendar allows.
    EXPECT_EQ(FakeClock::Utc(9999, 12, 31, 23, 59, 59) + 9999999, gc::Clock::MaxTicks);
}

TEST(BinaryDateTime, LocalStampsMatchTheStoredForm) {
    FakeClock clock;
    // 2024-01-01 08:00 in UTC+8 is 2024-01-01 00:00 UTC: the UTC ticks with the top bit set.
    const std::int64_t moment = FakeClock::Local(2024, 1, 1, 8);
    EXPECT_EQ(BinaryDateTime::ToBinary(moment), -8584975396854775808LL);
    EXPECT_EQ(static_cast<std::uint64_t>(BinaryDateTime::ToBinary(moment)), 0x88dc'0a5c'9900'c000ull);
    EXPECT_EQ(BinaryDateTime::ToUtcTicks(-8584975396854775808LL), moment);
    clock.Set(moment);
    EXPECT_EQ(BinaryDateTime::Now(), -8584975396854775808LL);
}

// Without kind bits, 08:00 counts as local time and loses eight hours, giving midnight UTC.
// Results outside the calendar are held to 0 or MaxTicks.
TEST(BinaryDateTime, ReadsEveryKindOfStamp) {
    FakeClock clock;
    const std::int64_t moment = FakeClock::Utc(2024, 1, 1);
    const struct {
        const char* what;
        std::int64_t stamp;
        std::int64_t utc;
    } cases[] = {
        {"utc kind", static_cast<std::int64_t>(moment | BinaryDateTime::UtcMask), moment},
        {"no kind, taken as local wall time", FakeClock::Utc(2024, 1, 1, 8), moment},
        {"local just after year one: wrapped, read back and held to the start", BinaryDateTime::ToBinary(-10), 0},
        {"damaged, beyond the calendar", static_cast<std::int64_t>(0x3000'0000'0000'0000ull | BinaryDateTime::LocalMask),
         gc::Clock::MaxTicks},
        {"never", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BinaryDateTime::ToUtcTicks(c.stamp), c.utc) << c.what;
    // The wrapped value keeps its place below the ceiling, as stored files hold it.
    EXPECT_EQ(static_cast<std::uint64_t>(BinaryDateTime::ToBinary(-10)), 0xbfff'ffff'ffff'fff6ull);
}

TEST(BinaryDateTime, SecondsSinceFollowTheClockBothWays) {
    FakeClock clock;
    const std::int64_t stamp = BinaryDateTime::Now();
    clock.Advance(600.5);
    EXPECT_DOUBLE_EQ(BinaryDateTime::SecondsSince(stamp), 600.5);
    // 600.5 forward and 700 back leave the clock 99.5 seconds before the stamp, so the result is
    // negative, not held at zero.
    clock.Advance(-700);
    EXPECT_DOUBLE_EQ(BinaryDateTime::SecondsSince(stamp), -99.5);
}

} // namespace
