#pragma once
// Where a start spends its time: the boot marks the steps it reaches on the monotonic clock,
// which every process of the machine shares, so a measuring program that started the game can
// subtract its own start from them. The driver's key "boot.times" reads them; the first
// presented workshop frame is also written to the log, with the time since main() began.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

class BootTimes {
public:
    // Milliseconds of the monotonic clock.
    static double Now();
    // Records the moment a step is first reached; a step reached again keeps its first mark.
    static void Mark(const std::string& step);
    // Called after every frame is shown: marks "firstFrame" at the first and "workshopFrame" at the
    // first with the workshop scene active.
    static void FrameShown();
    // Whether the first workshop frame has been shown.
    static bool WorkshopShown() { return workshopShown_; }
    // {"main": ms, "booted": ms, ...}: every step reached, by name.
    static nlohmann::json Json();

private:
    static std::vector<std::pair<std::string, double>>& marks();
    static inline bool firstShown_ = false, workshopShown_ = false;
};
