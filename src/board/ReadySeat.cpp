/*
 * Shows a waiting gear's price or ad mark in the seat's tip and keeps the price colour in step
 * with the coins. SetGear stores the gear, refreshes the tip and sets the gear's condition type;
 * coin events reach OnFightCoinChange from Awake until OnDestroy. IsNeedAD must be set before
 * SetGear, which reads it for both the tip and the condition.
 */
#include "board/ReadySeat.h"

#include "board/BaseGear.h"
#include "core/EvtDispatcher.h"
#include "platform/Collider2D.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "ui/panels/FightPanel.h"

#include <string>

void ReadySeat::Awake() {
    BaseSeat::Awake();
    FloorTra = node()->Find("Floor");
    EvtDispatcher::AddListener(Events::OnFightCoinChange, EvtCallback::Bind(this, &ReadySeat::OnFightCoinChange));
    canPlace = false;
}

void ReadySeat::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnFightCoinChange, EvtCallback::Bind(this, &ReadySeat::OnFightCoinChange));
}

gc::Node* ReadySeat::Tip(const char* child) const { return UITip ? UITip->Find(child) : nullptr; }

void ReadySeat::SetUI(gc::Node* ui) {
    UITip = ui;
    if (gc::Node* t = Tip("Try")) t->SetActive(false);
}

void ReadySeat::ShowTry() {
    if (gc::Node* t = Tip("Try")) t->SetActive(true);
}

void ReadySeat::SetGear(BaseGear* baseGear) {
    Gear = baseGear;
    RefreshUI();
    if (!baseGear) return;
    if (IsNeedAD) {
        StartCoroutine(IShowADBadge(baseGear));
        baseGear->ConditionType = BaseConditionType::AD;
    } else {
        baseGear->ConditionType = BaseConditionType::Coin;
    }
}

// The badge appears a frame after the gear arrived, without its own collider, so that it is
// not tapped while the gear still waits here.
gc::Routine ReadySeat::IShowADBadge(gc::Ref<BaseGear> gear) {
    co_await gc::NextFrame{};
    // The gear may have been destroyed during the frame waited, hence the check after the wait.
    if (!gear || !gear->ADTra) co_return;
    gear->ADTra->SetActive(true);
    if (auto* badge = gear->ADTra->Get<gc::Collider2D>()) badge->SetEnabled(false);
}

void ReadySeat::RefreshUI() {
    gc::Node* num = Tip("Num");
    gc::Node* ad = Tip("AD");
    if (!Gear) {
        for (gc::Node* n : {num, ad, Tip("Try")})
            if (n) n->SetActive(false);
        return;
    }
    if (num) num->SetActive(!IsNeedAD);
    if (ad) ad->SetActive(IsNeedAD);
    if (auto* text = num ? num->Get<gc::Text>() : nullptr) text->SetText(std::to_string(Gear->CreatCoin()));
    // Colours the new price at once instead of waiting for the next coin event.
    OnFightCoinChange();
}

void ReadySeat::OnFightCoinChange(const EvtParam&) {
    gc::Node* num = Tip("Num");
    // A hidden Num means an ad offer or an empty seat, where there is no price to colour.
    if (!num || !num->ActiveSelf() || !Gear) return;
    auto* text = num->Get<gc::Text>();
    const FightPanel* panel = FightPanel::Current();
    if (!text || !panel) return;
    // Having exactly the price is enough: with a cost of 20, 20 coins stay white and 19 turn red.
    const bool short_ = panel->Coin < Gear->CreatCoin();
    text->SetColor(short_ ? gc::Color{1, 0, 0, 1} : gc::Color{1, 1, 1, 1});
}
