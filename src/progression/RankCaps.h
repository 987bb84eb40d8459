#pragma once
// The level caps of an item that climbs ranks: rank r allows levels up to Cap(r). Levels and caps
// within a rank count from the previous rank's cap (the "local" values the item widgets show).
#include <string>
#include <vector>

class RankCaps {
public:
    RankCaps() = default;
    explicit RankCaps(std::vector<int> caps) : caps_(std::move(caps)) {}
    // Caps that are the running sums of steps, after a leading 0 when leadingZero is set.
    static RankCaps RunningSums(const std::vector<int>& steps, bool leadingZero);

    // The cap of a rank; a rank past the end (a damaged save) reads as the last rank, a negative
    // one as 0.
    int Cap(int rank) const;
    int Last() const { return caps_.empty() ? 0 : caps_.back(); }
    int Count() const { return static_cast<int>(caps_.size()); }
    const std::vector<int>& Values() const { return caps_; }

    int LocalLV(int lv, int rank) const { return lv - Floor(rank); }
    int LocalMaxLV(int rank) const { return Cap(rank) - Floor(rank); }
    // LocalLV / LocalMaxLV; a rank with no room of its own counts as full.
    float Progress(int lv, int rank) const;
    // "local level/local cap".
    std::string ScaleStr(int lv, int rank) const;

private:
    // The cap the rank starts from: 0 at rank 0, else the previous rank's cap.
    int Floor(int rank) const { return rank <= 0 ? 0 : Cap(rank - 1); }

    std::vector<int> caps_;
};
