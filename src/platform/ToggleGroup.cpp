/*
 * Turns off the other toggles of a group when one goes on, by walking the whole subtree below the
 * group's node.
 */
#include "platform/ToggleGroup.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Toggle.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace gc {

namespace {

// Calls fn on every toggle whose group is group, below n.
void EachToggle(const Node& n, const ToggleGroup* group, const std::function<void(Toggle&)>& fn) {
    for (std::size_t i = 0; i < n.ChildCount(); ++i) {
        Node* child = n.Child(i);
        // Toggle::Group returns the nearest group above, so this test leaves out toggles that
        // belong to a group nested deeper.
        if (auto* t = child->Get<Toggle>(); t && t->Group() == group) fn(*t);
        EachToggle(*child, group, fn);
    }
}

} // namespace

void ToggleGroup::NotifyOn(const Toggle* on) {
    EachToggle(*node(), this, [&](Toggle& t) {
        if (&t != on && t.IsOn()) t.SetIsOn(false);
    });
}

void ToggleGroup::Load(const nlohmann::json& fields) { JsonFields::Read(fields, "allowSwitchOff", allowSwitchOff_); }

} // namespace gc
