#pragma once
// `gearcar --headless --replay FILE`: plays a recording (ReplayFile) again in a save folder of its
// own and compares the game's state with the recording's at each checkpoint. Prints one JSON line
// on out: {"replay":"match","frames":N,"checkpoints":K} or {"replay":"differs","frame":F,
// "parts":[...],"lastMatch":F0,...}; the first differing checkpoint names the parts of the state
// that differ ("input" when a recorded input could no longer be given, "clock" when the game
// read the wall clock more often than recorded).
// Exit code 0: it matches; 1: the game could not start; 3: the recording cannot be read;
// 4: the replay differs.
#include "app/CommandLine.h"

#include <ostream>

class Replayer {
public:
    static constexpr int kDiffers = 4;
    static constexpr int kUnreadable = 3;

    static int Run(const Options& options, std::ostream& out, std::ostream& err);
};
