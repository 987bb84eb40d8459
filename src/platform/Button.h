#pragma once
// A clickable widget: its listeners run when it is clicked (by the pointer or by the driver)
// while interactable. A button that is not interactable still covers what lies under it.
// It needs a graphic on its node (or a child) to be hit. Pressed and disabled looks: see
// Selectable.
//
// Template values: those of Selectable.
#include "platform/Clickable.h"
#include "platform/Selectable.h"

#include <functional>
#include <map>

namespace gc {

class Button : public Selectable, public Clickable {
public:
    bool Interactable() const override { return IsInteractable(); }
    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners (in the order they were added) when interactable.
    void Click() override;

    void OnPointerClick(const PointerEventData&) override { Click(); }

private:
    std::map<int, std::function<void()>> listeners_;
    int nextId_ = 1;
};

} // namespace gc
