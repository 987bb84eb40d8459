#pragma once
// Keeps at most one of the toggles under it on (a tab bar, a choice of options).
//
// Template values: "allowSwitchOff" (default false: one stays on).
#include "platform/Component.h"

namespace gc {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    // Turns every other toggle of the group off.
    void NotifyOn(const Toggle* on);

    void Load(const nlohmann::json& fields) override;

private:
    bool allowSwitchOff_ = false;
};

} // namespace gc
