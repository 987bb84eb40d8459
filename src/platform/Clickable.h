#pragma once
// A widget that can be clicked by path (buttons, toggles); the automation driver uses it.
namespace gc {

class Clickable {
public:
    virtual ~Clickable() = default;
    virtual bool Interactable() const { return true; }
    virtual void Click() = 0;
};

} // namespace gc
