#pragma once
// The time stamps kept in the saves: a signed 64-bit value holding the moment in UTC as 100-ns
// ticks since 0001-01-01 00:00, with the top bit set to mark a local-time value. Stored files
// depend on this exact form. 0 means never.
#include <cstdint>

class BinaryDateTime {
public:
    static constexpr std::uint64_t LocalMask = 0x8000'0000'0000'0000ull;
    static constexpr std::uint64_t UtcMask = 0x4000'0000'0000'0000ull;
    static constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFll;
    static constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000ll;

    // A moment (UTC ticks) as a local-time stamp.
    static std::int64_t ToBinary(std::int64_t utcTicks);
    // The stamp of now.
    static std::int64_t Now();
    // The moment of a stamp as UTC ticks. Stamps marked UTC are taken as they are; unmarked
    // ones as local wall-clock time. A damaged stamp outside the calendar is held to its ends.
    static std::int64_t ToUtcTicks(std::int64_t binary);
    // Seconds from the stamp to now (negative when the clock went back).
    static double SecondsSince(std::int64_t binary);
};
