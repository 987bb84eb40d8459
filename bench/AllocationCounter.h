#pragma once
// Counts the program's heap allocations: the benchmark program that links this replaces the
// global operator new and delete, so a benchmark can report allocations per frame.
#include <cstdint>

class AllocationCounter {
public:
    // Allocations made through operator new so far in this program.
    static std::uint64_t Count();
};
