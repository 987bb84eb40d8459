#pragma once
// Records a run so that `--replay` plays it again exactly: the header (seed, settings, the save
// it started from), every input with its frame, a window's frame times, the wall clock's
// readings, and checkpoints of the game's state every few frames and at every scene switch
// (ReplayFile describes the file). A run that records (`--record`) or that the driver may ask to
// record (`--drive`) keeps its inputs from the start, so a recording the driver starts later
// still replays from the first frame; its checkpoints begin where it was started.
#include "app/CommandLine.h"
#include "app/InputEvent.h"

#include <cstdint>
#include <string>

class Recorder {
public:
    // Starts keeping the run's inputs when options ask for a recording or the driver; called
    // after the seed and the settings are set and before the first scene loads.
    static void Begin(const Options& options);
    // Ends the run's recording (writing its end) and stops listening.
    static void End();

    // An input the run received (the engine's and the driver's inputs call it).
    static void Note(const InputEvent& e);
    // The time of the frame about to run (a window's run).
    static void FrameTime(float seconds);
    // After each frame: a checkpoint when one is due.
    static void AfterFrame();

    // Writes the recording to path from the run's first frame on; false with why.
    static bool Start(const std::string& path, std::string& why);
    // Closes the recording; false with why when none is open.
    static bool Stop(std::string& why);
    static bool Recording();
    // Checkpoints written to the open recording (or the last one closed).
    static long long Checkpoints();
};
