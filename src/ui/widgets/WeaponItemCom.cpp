/*
 * Keeps an upgrade row's advance button, price and level pips in step with its item model. Init
 * wires the button before the base class sets the row up; a tap then checks the balance, pays,
 * advances the model and redraws through RefreshUI.
 */
#include "ui/widgets/WeaponItemCom.h"

#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "core/Texts.h"
#include "core/ToolManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"

void WeaponItemCom::Awake() {
    BaseItemCom::Awake();
    AdvancedBtn = FindIn<gc::Button>(node(), "Advanced");
    AdvancedConsumeTMP = FindIn<gc::Text>(node(), "Advanced/AdvancedConsume");
    ListTra = node()->Find("List");
}

void WeaponItemCom::OnDestroy() {
    BaseItemCom::OnDestroy();
    if (AdvancedBtn) AdvancedBtn->RemoveAllListeners();
}

void WeaponItemCom::Init(BaseItemModel* itemModel) {
    if (AdvancedBtn) AdvancedBtn->AddListener([this] { AdvancedBtnCB(); });
    BaseItemCom::Init(itemModel);
}

void WeaponItemCom::AdvancedBtnCB() {
    if (!ItemModel || !ItemModel->CanAdvanced() || !DataContral::Player) return;
    const float price = ItemModel->AdvancedConsume();
    WorldModel& world = DataContral::CurrentWorld();
    if (!world.IsCurrencyEnough(CurrencyType::Diamond, price)) {
        if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get("shop.noCurrency"), nullptr);
        return;
    }
    // SetCurrency takes a change, not a new balance, so the price goes in negated. It was read
    // before Advanced() changes the model, so the amount paid is the amount checked.
    world.SetCurrency(CurrencyType::Diamond, -price);
    ItemModel->Advanced();
    RefreshUI(nullptr);
}

void WeaponItemCom::RefreshUI(const EvtParam* args) {
    BaseItemCom::RefreshUI(args);
    if (!ItemModel || IsForOtherItem(args)) return;
    ToolManager::SetSomeChildActiveState(false, ListTra.Get(), ItemModel->LocalLV());
    // The label reads one above LocalLV: 0 gives Lv.1 and 4 gives Lv.5.
    if (LvTmp) LvTmp->SetText("Lv." + std::to_string(ItemModel->LocalLV() + 1));
    const bool canAdvance = ItemModel->CanAdvanced();
    if (AdvancedBtn) AdvancedBtn->node()->SetActive(canAdvance);
    // The price sits under the button and is hidden with it, so its text is left alone while no
    // advance is possible.
    if (AdvancedConsumeTMP && canAdvance) AdvancedConsumeTMP->SetText(SceneExtension::ToNumString(ItemModel->AdvancedConsume(), 0));
}
