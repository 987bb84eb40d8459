/*
 * Drives one upgrade row from its item model. Awake finds the parts, Init binds the model and the
 * listeners, and from then on level-ups and wallet changes end in RefreshUI, which redraws the
 * row. Levels are added through AddLV, with payment for a purchase and without it for a video. Two
 * flags hold the state of the video offer: ShowAD is off during the cool-down, and IsWaitAD
 * remembers that the offer is already on screen.
 */
#include "ui/widgets/BaseItemCom.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/framework/LongPressButton.h"
#include "ui/widgets/ADButton.h"
#include "ui/widgets/BaseBuyButton.h"
#include "ui/framework/NodeFind.h"

namespace {

void Show(gc::Component* c, bool on) {
    if (c) c->node()->SetActive(on);
}

} // namespace

void BaseItemCom::Awake() {
    Btn = node()->Get<LongPressButton>();
    ADButtonBtn = FindIn<gc::Button>(node(), "ADButton");
    BuyBtn = FindIn<gc::Button>(node(), "Buy");
    NameTmp = FindIn<gc::Text>(node(), "Name");
    LvTmp = FindIn<gc::Text>(node(), "Lv");
    InfoTmp = FindIn<gc::Text>(node(), "Info");
    ValueTmp = FindIn<gc::Text>(node(), "Value");
    MaxTmp = FindIn<gc::Text>(node(), "Max");
    ConsumeTmp = FindIn<gc::Text>(node(), "Consume");
    IconImg = FindIn<gc::Image>(node(), "Image/Icon");
}

void BaseItemCom::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &BaseItemCom::OnCurrencyChange));
    // The listeners capture this, so they have to go before the row does. The cast gives the three
    // pointers one type, which the braced list needs.
    for (gc::Button* b : {static_cast<gc::Button*>(Btn.Get()), ADButtonBtn.Get(), BuyBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void BaseItemCom::Init(BaseItemModel* itemModel) {
    ItemModel = itemModel;
    ShowAD = true;
    IsWaitAD = false;
    // The row itself upgrades like its buy button: only what the wallet can pay.
    if (Btn) Btn->AddListener([this] { BuyBtnCB(); });
    if (ADButtonBtn) ADButtonBtn->AddListener([this] { ADButtonCB(); });
    if (BuyBtn) BuyBtn->AddListener([this] { BuyBtnCB(); });
    RefreshUI(nullptr);
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &BaseItemCom::OnCurrencyChange));
}

void BaseItemCom::BuyBtnCB() {
    // The maximum is tested first, so that a row with nothing left to buy does not open the
    // free-coin offer.
    if (!ItemModel || ItemModel->IsMax()) return;
    if (ItemModel->CanUp())
        AddLV(true);
    else
        BaseBuyButton::ShowNoCoin();
}

// Adds one level, paid or free. The limit is checked here as well because a video can end after
// the row has reached its top level. The price is taken before the model's level rises, so a price
// that depends on the level is still the one the row showed.
void BaseItemCom::AddLV(bool ifConsume) {
    if (!ItemModel || ItemModel->LV() >= ItemModel->MaxLv()) return;
    if (ifConsume) DataContral::CurrentWorld().SetCurrency(ItemModel->ConsumeType(), -ItemModel->Consume());
    ItemModel->AddLV();
    RefreshUI(nullptr);
    AddLVCB();
}

void BaseItemCom::ADButtonCB() {
    if (!ItemModel) return;
    // The video ends later, perhaps when the row is gone, so the callback holds a Ref it can test
    // instead of a bare this.
    gc::Ref<BaseItemCom> self = this;
    ADButton::Ask(ADButtonBtn.Get(), ADPlacements::Item(ItemModel->ID), [self](bool earned) {
        if (!earned || !self) return;
        self->StartCoroutine(self->IAdCoolDown());
        self->AddLV(false);
    });
}

// Withdraws the offer for kAdCoolDown and then redraws. The button comes back only if RefreshUI's
// other conditions hold at that moment, so a player who can pay by then sees no offer.
gc::Routine BaseItemCom::IAdCoolDown() {
    ShowAD = false;
    RefreshUI(nullptr);
    co_await gc::Wait{kAdCoolDown};
    ShowAD = true;
    RefreshUI(nullptr);
}

std::string BaseItemCom::ValueStr() const {
    if (!ItemModel) return std::string();
    const EvolveModel& evolve = *DataContral::CurrentWorld().EvolveSystem;
    float value = ItemModel->Value();
    // The row shows the value with the evolve multiple applied: for 1003 to 1005 a base of 20 and
    // a damage multiple of 1.5 give 30. 1002 is shown as a rate per second and takes no multiple
    // here.
    switch (ItemModel->ID) {
    case 1002: return SceneExtension::ToNumString(value, 2) + "/s";
    case 1003:
    case 1004:
    case 1005: value *= evolve.GetWeaponDamageMultiple(); break;
    case 1001: value *= evolve.GetBoxHPMultiple(); break;
    default: break;
    }
    return SceneExtension::ToNumString(value, 2);
}

bool BaseItemCom::IsForOtherItem(const EvtParam* args) const {
    // Only a payload that holds a different int id counts as another item's. A null, empty or
    // differently typed payload gives false, so the row still refreshes.
    if (!ItemModel || !args || args->empty()) return false;
    const auto* id = std::any_cast<int>(&(*args)[0]);
    return id && *id != ItemModel->ID;
}

void BaseItemCom::RefreshUI(const EvtParam* args) {
    if (!ItemModel || IsForOtherItem(args)) return;
    const bool canUp = ItemModel->CanUp(), isMax = ItemModel->IsMax();
    if (ConsumeTmp) {
        ConsumeTmp->SetText(SceneExtension::ToNumString(ItemModel->Consume(), 0));
        ConsumeTmp->SetColor(canUp ? gc::Color{1, 1, 1, 1} : gc::Color{1, 0, 0, 1});
    }
    Show(MaxTmp.Get(), isMax);
    Show(ConsumeTmp.Get(), !isMax);
    Show(BuyBtn.Get(), !isMax);
    if (NameTmp) NameTmp->SetText(ItemModel->Name());
    if (ValueTmp) ValueTmp->SetText(ValueStr());
    // LocalLV counts from 0, so a value of 0 reads "Lv.1".
    if (LvTmp) LvTmp->SetText("Lv." + std::to_string(ItemModel->LocalLV() + 1));
    // The video button appears only when the item allows it, the cool-down is over, the next level
    // is not affordable, the maximum is not reached and no advance is open. IsWaitAD keeps later
    // redraws from switching on a button that is already shown.
    if (!ItemModel->CanADUP()) {
        Show(ADButtonBtn.Get(), false);
    } else if (!ShowAD || canUp || isMax || ItemModel->CanAdvanced()) {
        // Cleared together with the hiding, so that the button is switched on again the next time
        // the conditions hold.
        IsWaitAD = false;
        Show(ADButtonBtn.Get(), false);
    } else if (!IsWaitAD) {
        IsWaitAD = true;
        Show(ADButtonBtn.Get(), true);
    }
}
