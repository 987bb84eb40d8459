#pragma once
// The processor time this thread has used, in seconds: what the battle benchmarks time, so the
// game and its bare floor are weighed alike even when other programs load the machine.
#include <ctime>

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
