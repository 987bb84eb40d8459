#pragma once
// `gearcar bot`: plays levels headless through the touch path and writes the balance report.
// Every run is its own game: a child process boots the game on a save folder of its own, set up
// for the run (a new save for a campaign; the levels up to the chosen one reached and the budget
// in the wallet for a level run), plays through the driver in-process and hands its figures back
// through a pipe. Runs are played side by side up to --jobs at once; each has its own seed, drawn
// from --seed and the run's place in the plan, so the report is the same however they are spread.
#include "app/CommandLine.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

class BotCommand {
public:
    // Attempts a campaign bot makes at one level before its campaign ends there.
    static constexpr int kCampaignAttempts = 3;

    // One run of the plan.
    struct Job {
        std::string name; // its save folder's name
        std::string bot;  // "upgrade" / "noUpgrade" (campaign) or "budget" (level runs)
        bool campaign = false;
        int levelIndex = 0; // the level of a level run
        int run = 0;
        std::uint64_t seed = 0;
    };

    static int Run(const Options& options, std::ostream& out, std::ostream& err);
    // The runs the options ask for, in report order.
    static std::vector<Job> Plan(const BotOptions& options);

private:
    // Plays one job in this process (a fresh child) and returns its figures.
    static nlohmann::json Play(const Job& job, const Options& options, const std::string& saveDir);
    // Writes the job's starting save into the current save folder.
    static bool PrepareSave(const Job& job, const BotOptions& options);
};
