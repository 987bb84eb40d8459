#include "platform/Button.h"

#include <vector>

namespace gc {

int Button::AddListener(std::function<void()> listener) {
    listeners_.emplace(nextId_, std::move(listener));
    return nextId_++;
}

void Button::RemoveListener(int id) { listeners_.erase(id); }

void Button::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    // A listener may remove listeners or destroy the button; run a copy.
    std::vector<std::function<void()>> run;
    for (auto& [id, l] : listeners_) run.push_back(l);
    for (auto& l : run) l();
}

} // namespace gc
