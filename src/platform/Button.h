#pragma once
// A clickable widget: its listeners run when it is clicked (by the pointer or by the driver)
// while interactable. A button that is not interactable still covers what lies under it.
// It needs a graphic on its node (or a child) to be hit.
//
// Template values: "interactable" (default true).
#include "platform/Clickable.h"
#include "platform/Component.h"
#include "platform/PointerHandler.h"

#include <functional>
#include <map>

namespace gc {

class Button : public Component, public Clickable, public PointerHandler {
public:
    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners (in the order they were added) when interactable.
    void Click() override;

    void OnPointerClick(const PointerEventData&) override { Click(); }
    void Load(const nlohmann::json& fields) override;

private:
    bool interactable_ = true;
    std::map<int, std::function<void()>> listeners_;
    int nextId_ = 1;
};

} // namespace gc
