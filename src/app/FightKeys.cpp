#include "app/FightKeys.h"

#include "platform/AutomationKeys.h"
#include "platform/Settings.h"
#include "services/LocalADHandler.h"
#include "services/SDKManager.h"

#include <nlohmann/json.hpp>

void RegisterFightKeys() {
    using gc::AutomationKeys;
    using nlohmann::json;
    AutomationKeys::Add("ads.pending", [] {
        const auto pending = SDKManager::Pending();
        return pending ? json(*pending) : json();
    });
    AutomationKeys::Add(
        "ads.mode", [] { return json(LocalADHandler::Mode()); },
        [](const json& v) -> std::string {
            if (!v.is_string() || (v != "ready" && v != "never" && v != "fail")) return "takes \"ready\", \"never\" or \"fail\"";
            gc::Settings::Set("ads.mode", v);
            if (auto* handler = dynamic_cast<LocalADHandler*>(BaseADHandler::Inst())) handler->Reload();
            return "";
        });
}
