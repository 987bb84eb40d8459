#include "platform/MainLoop.h"

#include "platform/Application.h"
#include "platform/AutomationKeys.h"

#include <algorithm>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace gc {

void MainLoop::NoteFrameCost(double milliseconds) { costs_[costCount_++ % kCostFrames] = milliseconds; }

double MainLoop::AverageFrameMs() {
    const std::size_t n = std::min(costCount_, kCostFrames);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += costs_[i];
    return n ? sum / static_cast<double>(n) : 0.0;
}

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> onEnd;
};

Loop& loop() {
    static Loop l;
    return l;
}

} // namespace

bool MainLoop::PacedByBrowser() { return true; }

void MainLoop::Run(std::function<bool()> frame, std::function<void()> onEnd) {
    loop() = {std::move(frame), std::move(onEnd)};
    // 0 frames a second: the browser's animation frames. The last argument leaves the caller's
    // stack as it is and returns to the page instead of into the caller.
    emscripten_set_main_loop(
        [] {
            if (loop().frame()) return;
            emscripten_cancel_main_loop();
            if (loop().onEnd) loop().onEnd();
            EM_ASM({ if (Module.gearcarEnded) Module.gearcarEnded(); });
        },
        0, 1);
}

} // namespace gc

// The page's calls into the game (exported by the web build's link options).
extern "C" {

// The value of a driver key as JSON text ("null" for an unknown key); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gearcar_get(const char* key) {
    static std::string answer;
    const auto value = gc::AutomationKeys::Get(key ? key : "");
    answer = value ? value->dump() : "null";
    return answer.c_str();
}

// The page was hidden (another tab, the phone's home screen, a closing tab): the browser stops
// calling frames, so the game hears of it now rather than at its next frame, and saves. Every hiding
// counts, even when the window's own focus events did not say the page came back in between (losing
// focus twice only saves twice).
EMSCRIPTEN_KEEPALIVE void gearcar_page_hidden() { gc::Application::NotifyFocus(false); }

} // extern "C"

#else

bool MainLoop::PacedByBrowser() { return false; }

void MainLoop::Run(std::function<bool()> frame, std::function<void()> onEnd) {
    while (frame()) {
    }
    if (onEnd) onEnd();
}

} // namespace gc

#endif
