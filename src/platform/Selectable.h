#pragma once
// Base of the widgets the pointer works (buttons, toggles, sliders): whether it is
// interactable, and its look as it is pressed or disabled. The look changes only what the
// template asks for: a tint of the target graphic's own colour while pressed or disabled, and
// the grey look of a target image while disabled.
//
// Template values: "interactable" (default true), "targetGraphic" (child path; default the
// node's own graphic), "pressedColor", "disabledColor", "disabledGrey".
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "platform/Ref.h"

#include <optional>
#include <string>

namespace gc {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    enum class VisualState { Normal, Pressed, Disabled };

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool on);
    VisualState State() const;
    // A press that began on it is held.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void OnDisable() override;

protected:
    // Runs after each change of the look (and once at the start).
    virtual void OnVisualState(VisualState) {}

private:
    void Apply();

    bool interactable_ = true;
    bool pressed_ = false;
    std::string targetPath_;
    std::optional<Color> pressedColor_, disabledColor_;
    bool disabledGrey_ = false;
    Ref<Graphic> target_;
    Color base_{};
    bool started_ = false;
};

} // namespace gc
