/*
 * Turns level steps into cumulative caps and answers rank queries on them, clamping the rank to
 * the table.
 */
#include "progression/RankCaps.h"

#include <algorithm>

RankCaps RankCaps::RunningSums(const std::vector<int>& steps, bool leadingZero) {
    std::vector<int> caps;
    if (leadingZero) caps.push_back(0);
    int sum = 0;
    // Steps 10, 20, 30 give caps 10, 30, 60, or 0, 10, 30, 60 with the leading zero.
    for (int step : steps) caps.push_back(sum += step);
    return RankCaps(std::move(caps));
}

int RankCaps::Cap(int rank) const {
    if (caps_.empty() || rank < 0) return 0;
    return caps_[std::min<std::size_t>(static_cast<std::size_t>(rank), caps_.size() - 1)];
}

float RankCaps::Progress(int lv, int rank) const {
    // With caps 10 and 30, level 15 at rank 1 is 5 of 20, so 0.25.
    const int room = LocalMaxLV(rank);
    return room <= 0 ? 1.0f : static_cast<float>(LocalLV(lv, rank)) / static_cast<float>(room);
}

std::string RankCaps::ScaleStr(int lv, int rank) const {
    return std::to_string(LocalLV(lv, rank)) + "/" + std::to_string(LocalMaxLV(rank));
}
