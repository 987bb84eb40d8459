#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// `gearcar bot`: play levels headless by a strategy and write a balance report.
struct BotOptions {
    int firstLevel = 0, lastLevel = 0; // level numbers 1 to 11 (0: not given)
    bool campaign = false;
    int runs = 1;
    std::uint64_t seed = 1;
    std::string strategy = "greedy"; // "greedy", "random" or "tutorial"
    long long budget = 0;           // coins spent on upgrades before each level (level runs)
    bool videos = false;            // watch the rewarded videos offered (revival, double reward)
    std::string reportDir;
    int jobs = 0; // runs played at once (0: one per processor the program may use)
};

struct Options {
    bool headless = false;
    long long frames = -1; // run until quit
    std::optional<std::uint64_t> seed;
    bool drive = false;
    std::string screenshot;
    std::string saveDir;
    std::string settingsFile;
    std::string scene = "Start"; // the first scene
    std::string record; // write a recording of the run to this file
    std::string replay; // play this recording headless and compare it
    // Frames between a recording's checkpoints (1 names the very frame a replay first differs in,
    // at about 150 bytes a frame).
    int checkEvery = 60;
    // `gearcar save export|import FILE|check`: work on the saves instead of running the game.
    enum class SaveAction { None, Export, Import, Check };
    SaveAction saveAction = SaveAction::None;
    std::string importFile;
    // `gearcar events`: print the analytics event log instead of running the game.
    bool events = false;
    // `gearcar bot`: the bot player instead of the game.
    bool bot = false;
    BotOptions botOptions;
};

// Fills options from the arguments. Returns an exit code when the program should stop now
// (0 after --help, 2 after a bad argument, with the message and the usage on err).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out,
                                    std::ostream& err);
