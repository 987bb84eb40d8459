#include "platform/Application.h"

namespace gc {

void Application::NotifyFocus(bool gained) {
    focused_ = gained;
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

void Application::NotifyQuit() {
    auto listeners = quitListeners_;
    for (auto& [id, l] : listeners) l();
}

void Application::Reset() {
    targetFrameRate_ = 60;
    focused_ = true;
    quitRequested_ = false;
    exitCode_ = 0;
    focusListeners_.clear();
    quitListeners_.clear();
}

} // namespace gc
