/*
 * Keeps the process-wide listener tables for focus and quitting, and hands web addresses to the
 * desktop's browser. Both tables draw their ids from one counter, so an id names a listener in one
 * table at most. Listeners run in id order, which is the order they were added.
 */
#include "platform/Application.h"

#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>

namespace gc {

void Application::NotifyFocus(bool gained) {
    focused_ = gained;
    // Iterates a copy, so a listener may add or remove listeners while it runs; one removed during
    // this call is still called.
    auto listeners = focusListeners_;
    for (auto& [id, l] : listeners) l(gained);
}

int Application::AddFocusListener(std::function<void(bool)> listener) {
    focusListeners_.emplace(nextId_, std::move(listener));
    return nextId_++;
}

int Application::AddQuitListener(std::function<void()> listener) {
    quitListeners_.emplace(nextId_, std::move(listener));
    return nextId_++;
}

void Application::RemoveListener(int id) {
    focusListeners_.erase(id);
    quitListeners_.erase(id);
}

bool Application::OpenURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // Compared as unsigned, bytes from 0x80 up (UTF-8 text) pass even where char is signed,
        // while spaces, control characters and 0x7F fail.
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b != 0x7F;
    });
    if (!web || !printable || url.size() > 2048) {
        Log::Error("not opened: \"" + url.substr(0, 200) + "\" is no http(s) address of printable characters");
        return false;
    }
    opened_.push_back(url);
    if (browserless_) {
        Log::Info("OpenURL " + url + " (no browser in this run)");
        return true;
    }
    // SDL starts the desktop's opener with the address as one argument, not through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::NotifyQuit() {
    auto listeners = quitListeners_;
    for (auto& [id, l] : listeners) l();
}

void Application::Reset() {
    // nextId_ is left running, so an id handed out before the reset does not match a listener
    // added after it.
    targetFrameRate_ = 60;
    focused_ = true;
    quitRequested_ = false;
    exitCode_ = 0;
    focusListeners_.clear();
    quitListeners_.clear();
    opened_.clear();
}

} // namespace gc
