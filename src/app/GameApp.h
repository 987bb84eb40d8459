#pragma once
// One run of the game: set-up, the start scene, the frame loop (window, headless or driven)
// and the orderly end.
#include "app/CommandLine.h"

#include <functional>
#include <ostream>

class GameApp {
public:
    // The fixed frame time of headless runs.
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    // Settings and the save folder, as every run needs them; false with a message on err.
    static bool PrepareData(const Options& options, std::ostream& err);
    // Everything before the first frame: settings, folders, log, seed, the start scene.
    // False with a message on err when the game cannot start.
    bool Boot(const Options& options, std::ostream& err);
    // Picks how headless frames are drawn (the setting "render.headless": not at all, or offscreen).
    static void UseHeadlessRendering();
    // Runs the loop until quit or the frame limit; returns the exit code.
    int Run(const Options& options, std::ostream& err);
    // The end of the run: quit listeners (the last save), scene teardown.
    void Shutdown();
    // A headless run's log and drawing (none, or offscreen by the setting render.headless).
    static void PrepareHeadless();

private:
    int RunHeadless(const Options& options);
    int RunWindow(const Options& options, std::ostream& err);
    // Runs frames until the frame limit or quit, or serves the automation driver (headless, the
    // game waits for each request; with a window it keeps drawing); then the --screenshot.
    int RunLoop(const Options& options, const std::function<void()>& frame, bool waitForRequests);
    // The end of the loop: the --screenshot; returns the exit code.
    int Finish(const Options& options);
};
