#pragma once
// An on/off widget: a click flips it, its check graphic shows while it is on, and its listeners
// hear every change. In a ToggleGroup (on an ancestor) at most one toggle is on; a click on the
// one that is on turns it off only when the group allows none.
//
// Template values: "isOn", "graphic" (child path of the check mark, default "Checkmark"), and
// those of Selectable.
#include "platform/Clickable.h"
#include "platform/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace gc {

class ToggleGroup;

class Toggle : public Selectable, public Clickable {
public:
    bool IsOn() const { return isOn_; }
    // Sets the state; listeners hear it when it changes (notify false: silently).
    void SetIsOn(bool on, bool notify = true);
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    ToggleGroup* Group() const;

    bool Interactable() const override { return IsInteractable(); }
    void Click() override;
    void OnPointerClick(const PointerEventData&) override { Click(); }
    void Load(const nlohmann::json& fields) override;
    void Awake() override;

private:
    void Show();

    bool isOn_ = false;
    std::string graphicPath_ = "Checkmark";
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace gc
