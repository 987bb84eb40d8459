/*
 * Keeps an ordered list of named times, adds to it as frames are shown, and hands it out as JSON.
 */
#include "app/BootTimes.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <chrono>
#include <cstdio>

double BootTimes::Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<std::pair<std::string, double>>& BootTimes::marks() {
    // Built on first use, so a mark can be made at any point of the start.
    static std::vector<std::pair<std::string, double>> list;
    return list;
}

void BootTimes::Mark(const std::string& step) {
    for (const auto& [name, at] : marks())
        if (name == step) return;
    marks().emplace_back(step, Now());
}

void BootTimes::FrameShown() {
    if (!firstShown_) {
        firstShown_ = true;
        Mark("firstFrame");
    }
    if (workshopShown_ || gc::Engine::Inst().Scenes().ActiveScene().Name() != "ReadyScene") return;
    workshopShown_ = true;
    Mark("workshopFrame");
    // The earliest mark counts as the start, so main() has to make its mark before any other. The
    // list cannot be empty here, as Mark has just run.
    const double start = marks().front().second;
    char line[96];
    std::snprintf(line, sizeof line, "first workshop frame shown %.1f ms after the start", marks().back().second - start);
    gc::Log::Info(line);
}

nlohmann::json BootTimes::Json() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, at] : marks()) out[name] = at;
    return out;
}
