#include "platform/Random.h"

#include <random>

namespace gc {
namespace {

struct RandomState {
    std::uint64_t seed = 20261223;
    std::mt19937_64 engine{seed};
    std::uint64_t draws = 0;
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform integer in [0, span) without modulo bias; own code so that every platform draws the same numbers.
std::uint64_t Below(std::uint64_t span) {
    auto& s = State();
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do v = s.engine(), ++s.draws;
    while (v >= limit);
    return v % span;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    auto& s = State();
    s.seed = seed;
    s.engine.seed(seed);
    s.draws = 0;
}

std::uint64_t Random::CurrentSeed() { return State().seed; }

std::uint64_t Random::Draws() { return State().draws; }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 steps, so both 0 and 1 can come out.
    return static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace gc
