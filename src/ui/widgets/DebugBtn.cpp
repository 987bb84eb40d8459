/*
 * Counts taps and, when a round is full, runs the registered callbacks and adds to the player's
 * custom record, from which the limit is read.
 */
#include "ui/widgets/DebugBtn.h"

#include "core/DataContral.h"
#include "platform/Button.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "progression/PlayerModel.h"

void DebugBtn::Awake() {
    Btn = node()->Get<gc::Button>();
    if (Btn) Btn->AddListener([this] { Click(); });
}

void DebugBtn::OnDestroy() {
    if (Btn) Btn->RemoveAllListeners();
}

void DebugBtn::Load(const nlohmann::json& fields) {
    gc::JsonFields::Read(fields, "Key", Key);
    gc::JsonFields::Read(fields, "GiftNum", GiftNum);
    gc::JsonFields::Read(fields, "ClickNum", ClickNum);
    gc::JsonFields::Read(fields, "IsReward", IsReward);
    gc::JsonFields::Read(fields, "RewardNum", RewardNum);
}

void DebugBtn::Click() {
    if (++num < ClickNum) return;
    // The count restarts even if the conditions below refuse the round, so the next attempt takes
    // ClickNum taps again.
    num = 0;
    if (!IsReward || !DataContral::Player || DataContral::Player->GetCustomInfo(Key) >= GiftNum) return;
    // A copy is run, so a callback may change DebugEvent without disturbing the loop.
    const auto run = DebugEvent;
    for (const auto& cb : run) cb();
    DataContral::Player->AddCustomInfo(Key);
}
