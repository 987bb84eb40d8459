#pragma once
// Process-wide application state: frame-rate target, focus, and quitting.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gc {

class Application {
public:
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int TargetFrameRate() { return targetFrameRate_; }

    static bool IsFocused() { return focused_; }
    // Delivers a focus change (from the window, or from the automation driver) to every listener.
    static void NotifyFocus(bool gained);
    static int AddFocusListener(std::function<void(bool)> listener);
    // Listeners run once when the program quits (after the last frame).
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveListener(int id);
    static void NotifyQuit();

    // Ends the run after the current frame; the program exits with exitCode (non-zero: the
    // run failed).
    static void Quit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode != 0) exitCode_ = exitCode;
    }
    static bool QuitRequested() { return quitRequested_; }
    static int ExitCode() { return exitCode_; }
    // Opens a web address in the system browser, without a shell (only http and https
    // addresses of printable characters; false with the reason in the log otherwise). Headless
    // runs only log it (SetBrowserless).
    static bool OpenURL(const std::string& url);
    static void SetBrowserless(bool on) { browserless_ = on; }
    // The addresses opened (or logged) so far in this run.
    static const std::vector<std::string>& OpenedURLs() { return opened_; }
    static void Reset();

private:
    static inline int targetFrameRate_ = 60;
    static inline bool focused_ = true;
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline bool browserless_ = false;
    static inline std::vector<std::string> opened_;
    static inline int nextId_ = 1;
    static inline std::map<int, std::function<void(bool)>> focusListeners_;
    static inline std::map<int, std::function<void()>> quitListeners_;
};

} // namespace gc
