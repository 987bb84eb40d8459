/*
 * Publishes values of the running fight and of the rewarded videos as driver keys. The fight and
 * pending-video getters look up their source on each call and answer null when it is not there, so
 * registration needs no open panel. Only "ads.mode" can be set.
 */
#include "app/FightKeys.h"

#include "platform/AutomationKeys.h"
#include "platform/Settings.h"
#include "services/LocalADHandler.h"
#include "services/SDKManager.h"
#include "core/DataContral.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/panels/FightPanel.h"

#include <nlohmann/json.hpp>

namespace {

// A value of the open fight panel, or null without one.
template <class F>
nlohmann::json OfPanel(F read) {
    const FightPanel* panel = FightPanel::Current();
    return panel ? nlohmann::json(read(*panel)) : nlohmann::json();
}

} // namespace

void RegisterFightKeys() {
    using gc::AutomationKeys;
    using nlohmann::json;
    // An open panel without its HP label answers an empty string; null means there is no panel.
    AutomationKeys::Add("fight.hp", [] {
        return OfPanel([](const FightPanel& p) { return p.HPScaleTmp ? p.HPScaleTmp->GetText() : std::string(); });
    });
    AutomationKeys::Add("fight.kills", [] { return OfPanel([](const FightPanel& p) { return p.KillNum; }); });
    AutomationKeys::Add("fight.power", [] { return OfPanel([](const FightPanel& p) { return p.PowerValue; }); });
    AutomationKeys::Add("fight.powerTime", [] { return OfPanel([](const FightPanel& p) { return p.PowerTime; }); });
    // Depends on the models, not on a panel: CurrentWorld is asked only once Player is set.
    AutomationKeys::Add("fight.accelerateTime", [] {
        return DataContral::Player ? json(DataContral::CurrentWorld().AccelerateTime()) : json();
    });
    AutomationKeys::Add("ads.pending", [] {
        const auto pending = SDKManager::Pending();
        return pending ? json(*pending) : json();
    });
    AutomationKeys::Add(
        "ads.mode", [] { return json(LocalADHandler::Mode()); },
        [](const json& v) -> std::string {
            if (!v.is_string() || (v != "ready" && v != "never" && v != "fail")) return "takes \"ready\", \"never\" or \"fail\"";
            gc::Settings::Set("ads.mode", v);
            // The cast gives null for another handler or none; then only the stored setting
            // changes.
            if (auto* handler = dynamic_cast<LocalADHandler*>(BaseADHandler::Inst())) handler->Reload();
            return "";
        });
}
