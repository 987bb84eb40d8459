#include "core/save/BinaryDateTime.h"

#include "platform/Clock.h"

#include <algorithm>

std::int64_t BinaryDateTime::ToBinary(std::int64_t utcTicks) {
    // A local time just after 0001-01-01 in a zone east of UTC lies before the tick origin; it
    // wraps below the ceiling, where reading it back finds it again.
    if (utcTicks < 0) utcTicks += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalMask);
}

std::int64_t BinaryDateTime::Now() { return ToBinary(gc::Clock::UtcNowTicks()); }

std::int64_t BinaryDateTime::ToUtcTicks(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    std::int64_t ticks = binary & TicksMask;
    if (bits & LocalMask) {
        if (ticks > TicksCeiling - gc::Clock::TicksPerDay) ticks -= TicksCeiling;
    } else if (!(bits & UtcMask)) {
        ticks -= gc::Clock::LocalOffsetTicks(ticks);
    }
    return std::clamp<std::int64_t>(ticks, 0, gc::Clock::MaxTicks);
}

double BinaryDateTime::SecondsSince(std::int64_t binary) {
    const std::int64_t delta = gc::Clock::UtcNowTicks() - ToUtcTicks(binary);
    return static_cast<double>(delta) / gc::Clock::TicksPerSecond;
}
