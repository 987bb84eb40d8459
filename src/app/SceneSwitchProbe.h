#pragma once
// What is left alive at each scene switch — nodes, event listeners and the open panels — counted
// between the old scene's teardown and the new one's build. Only what survives loads (the
// interface root, the pools, the services) is alive then, so a count that grows from one
// switch to the next like it is something that was not given back: a monkey soak compares them.
// The nodes of pools (under a node with an ObjectPool, which grow to the most used at once) are
// counted apart, and nodes already on their way out (destroyed this frame) not at all.
#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SceneSwitchProbe {
public:
    struct Sample {
        long long index; // counts the switches of the run from 1
        std::string from, to;
        long long frame;
        std::size_t nodes, pooled, listeners;
        std::vector<std::string> panels;
    };
    // The samples kept (the latest switches).
    static constexpr std::size_t kKept = 64;

    // Counts at every scene switch from now on.
    static void Install();
    // The latest samples, oldest first.
    static nlohmann::json Recent();

private:
    static inline std::deque<Sample> samples_;
    static inline long long switches_ = 0;
};
