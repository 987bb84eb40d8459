#pragma once
// The one seeded source of all game randomness, so a run with a given seed repeats exactly.
#include <cstdint>

namespace gc {

class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();
    // Numbers drawn from the engine since the last seeding: with the seed, the state of the source.
    static std::uint64_t Draws();
    // Integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Integer in [min, max], both included.
    static int RangeInclusive(int min, int max);
    // Float in [min, max], both included.
    static float Range(float min, float max);
    // Float in [0, 1], both included.
    static float Value();
};

} // namespace gc
