#include "ui/panels/DeathPanel.h"

#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "services/SDKManager.h"

#include <string>

void DeathPanel::Init() { BasePanel::Init(); }

void DeathPanel::Show(std::function<void(bool)> cb) { StartCoroutine(ICountdown(std::move(cb))); }

gc::Routine DeathPanel::ICountdown(std::function<void(bool)> cb) {
    gc::Node* time = node()->Find("View/Root/Time");
    for (int left = kCountdown; left > 0; --left) {
        if (auto* t = time ? time->Get<gc::Text>() : nullptr) t->SetText(std::to_string(left));
        co_await gc::WaitReal{1};
    }
    SDKManager::ShowRewardAD("Rebirth", [cb = std::move(cb)](bool watched) { cb(watched); });
    Destroy();
}
