/*
 * Ties a price to the player's wallet. SetConsoume sets the currency and the amount, Refresh draws
 * them, and Click charges the wallet before it runs the callback. CanUnlock is the one test behind
 * both the colour and the click, so they follow the same rule. ShowNoCoin needs no instance, which
 * lets rows with their own buying code open the same offer.
 */
#include "ui/widgets/BaseBuyButton.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/NoCoinPanel.h"
#include "ui/framework/NodeFind.h"

void BaseBuyButton::Awake() {
    Btn = node()->Get<gc::Button>();
    NumTmp = FindIn<gc::Text>(node(), "Num");
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &BaseBuyButton::OnCurrencyChange));
    if (Btn) listener_ = Btn->AddListener([this] { Click(); });
}

void BaseBuyButton::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &BaseBuyButton::OnCurrencyChange));
    // Only this button's own listener is removed, by its handle, so others on the same gc::Button
    // are left alone.
    if (Btn && listener_) Btn->RemoveListener(listener_);
}

bool BaseBuyButton::CanUnlock() const {
    return DataContral::Player && DataContral::CurrentWorld().IsCurrencyEnough(currencyType, Num);
}

void BaseBuyButton::SetConsoume(CurrencyType type, float num) {
    currencyType = type;
    Num = num;
    Refresh();
}

void BaseBuyButton::AddCustomState(std::function<bool()> func) {
    CustomState = std::move(func);
    Refresh();
}

void BaseBuyButton::Refresh() {
    if (!NumTmp) return;
    NumTmp->SetText(SceneExtension::ToNumString(Num, 0));
    NumTmp->SetColor(CanUnlock() ? gc::Color{1, 1, 1, 1} : gc::Color{1, 0, 0, 1});
}

void BaseBuyButton::OnCurrencyChange(const EvtParam& param) {
    if (param.empty()) return;
    if (const auto* type = std::any_cast<CurrencyType>(&param[0]); type && *type == currencyType) Refresh();
}

void BaseBuyButton::Click() {
    // The wallet is asked again at the click, since the colour only tells how things stood at the
    // last Refresh.
    if (!CanUnlock()) {
        ShowNoCoin();
        return;
    }
    // The price goes in as a change, -50 for a price of 50, and before CB runs, so the action
    // starts after the payment.
    DataContral::CurrentWorld().SetCurrency(currencyType, -Num);
    if (CB) CB();
}

void BaseBuyButton::ShowNoCoin() {
    if (!UIRoot::Inst || !DataContral::Player) return;
    UIRoot::Inst->Add<NoCoinPanel>()->Init(DataContral::CurrentWorld().FreeCoinNum());
}
