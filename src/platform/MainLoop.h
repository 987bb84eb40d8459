#pragma once
// Who drives the frames. On the desktop the program's own loop calls the frame until it says
// stop. In a browser the page's animation frames call it: the page must get control back after
// every frame to show it and to deliver input, so Run hands the frame over and returns only on the
// desktop. There the game paces its frames (it sleeps out the rest of a frame's budget); in a
// browser the display paces them.
//
// The browser build also answers a few calls of the page (docs/driver.md, "The page"): a driver
// key's value, and the page being hidden, which counts as losing focus, so the progress is saved
// before a tab goes away.
#include <array>
#include <cstddef>
#include <functional>

namespace gc {

class MainLoop {
public:
    // Calls frame once per frame until it returns false, then onEnd. On the desktop both have run
    // when Run returns; in a browser Run leaves the caller's stack in place and returns to the page,
    // which then calls frame (so what frame refers to on that stack stays valid).
    static void Run(std::function<bool()> frame, std::function<void()> onEnd);
    // True when the display paces the frames (no sleeping between them).
    static bool PacedByBrowser();

    // What the frames cost: the loop notes each frame's work (without the time it waits for the
    // next), and the average of the last kCostFrames is read back (0 before the first).
    static constexpr std::size_t kCostFrames = 120;
    static void NoteFrameCost(double milliseconds);
    static double AverageFrameMs();

private:
    static inline std::array<double, kCostFrames> costs_{};
    static inline std::size_t costCount_ = 0;
};

} // namespace gc
