#pragma once
// Runs the built game binary for end-to-end tests: its own temporary save folder, the given
// arguments and standard input; returns the exit code and what it printed.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1;
    std::string out; // standard output
    std::string err; // standard error (the log)
};

class GameBinary {
public:
    GameBinary();
    ~GameBinary();
    GameBinary(const GameBinary&) = delete;
    GameBinary& operator=(const GameBinary&) = delete;

    const std::string& SaveDir() const { return saveDir_; }
    // args are passed through the shell as written; tests pass only fixed words.
    GameRun Run(const std::string& args, const std::string& input = "") const;
    // Stores a new player record whose guided sequences are all done (the privacy consent is still
    // asked for), for tests that are not about the tutorial: a new player's workshop would send
    // them straight into the first fight and its sequences. True when the save took it.
    bool SkipTutorials() const;

private:
    std::string saveDir_;
};

// The whole text of a file (empty when it cannot be read).
std::string ReadAll(const std::string& path);

// The driver's answers in out, one JSON value per line.
std::vector<nlohmann::json> Answers(const std::string& out);
