/*
 * Shows the car's current and next rank with the price between them, and passes the weapon models
 * to the list entries. Init picks the car model and the buy callback, InitUI hands the models out,
 * and RefreshUI redraws the rank part alone. After a purchase the world is advanced first and
 * every part then reads the new state.
 */
#include "ui/panels/WeaponPanel.h"

#include "core/DataContral.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AdvancedPanel.h"
#include "ui/widgets/BaseBuyButton.h"
#include "ui/widgets/MainItemCom.h"
#include "ui/framework/NodeFind.h"
#include "ui/widgets/WeaponUnlockItem.h"

void WeaponPanel::Awake() {
    CarItemComBtn = FindIn<MainItemCom>(node(), "Root/Upgrade/CarItemCom");
    BuyBtn = FindIn<BaseBuyButton>(node(), "Root/Upgrade/Buy");
    NumTmp = FindIn<gc::Text>(node(), "Root/Upgrade/Buy/Num");
    OldImg = FindIn<gc::Image>(node(), "Root/Upgrade/Old");
    OldNameTmp = FindIn<gc::Text>(node(), "Root/Upgrade/OldName");
    NewImg = FindIn<gc::Image>(node(), "Root/Upgrade/New");
    NewNameTmp = FindIn<gc::Text>(node(), "Root/Upgrade/NewName");
    ListTra = node()->Find("Root/List");
}

void WeaponPanel::Init() {
    BottomPanel::Init();
    if (!DataContral::Player) return;
    // Points at the car held inside the evolve system, so the panel does not own it.
    Model = &DataContral::CurrentWorld().EvolveSystem->Car;
    if (BuyBtn) {
        BuyBtn->AddCB([this] { BuyBtnCB(); });
        BuyBtn->SetConsoume(CurrencyType::Coin, Model->AdvancedConsume());
    }
    InitUI();
}

void WeaponPanel::InitUI() {
    if (CarItemComBtn) CarItemComBtn->Init(Model);
    // Emptied first, so that opening the page again does not add the same entries a second time.
    WeaponItems.clear();
    const auto& items = DataContral::CurrentWorld().EvolveSystem->ItemModels;
    if (gc::Node* list = ListTra.Get())
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (auto* entry = list->Child(i)->Get<WeaponUnlockItem>()) WeaponItems.emplace_back(entry);
    // Entries and models are paired by position, up to the end of the shorter list.
    for (std::size_t i = 0; i < WeaponItems.size() && i < items.size(); ++i)
        WeaponItems[i]->Init(static_cast<int>(i), items[i]);
    RefreshUI();
}

void WeaponPanel::RefreshUI() {
    if (!Model) return;
    if (OldImg) OldImg->SetSpritePath(Model->CurrentIcon());
    if (OldNameTmp) OldNameTmp->SetText(Model->CurrentName());
    const bool last = Model->IsLastRank();
    // The three parts have different types, so they are handled through their common base. Setting
    // them both ways brings them back if the car is no longer at its last rank.
    for (gc::Component* c : {static_cast<gc::Component*>(NewImg.Get()), static_cast<gc::Component*>(NewNameTmp.Get()),
                             static_cast<gc::Component*>(BuyBtn.Get())})
        if (c) c->node()->SetActive(!last);
    // At the last rank the next icon and name are not asked for.
    if (last) return;
    if (NewImg) NewImg->SetSpritePath(Model->NextIcon());
    if (NewNameTmp) NewNameTmp->SetText(Model->NextName());
}

void WeaponPanel::BuyBtnCB() {
    // Comes first because the next price, the lock states and the icons below are all read from
    // the advanced models.
    DataContral::CurrentWorld().WeaponAdvanced();
    if (UIRoot::Inst) UIRoot::Inst->Add<AdvancedPanel>();
    if (BuyBtn) BuyBtn->SetConsoume(CurrencyType::Coin, Model->AdvancedConsume());
    if (CarItemComBtn) CarItemComBtn->RefreshUI(nullptr);
    for (const auto& entry : WeaponItems)
        if (WeaponUnlockItem* e = entry.Get()) {
            e->RefreshUI(nullptr);
            e->RefreshLockState();
            e->RefreshIcon();
        }
    RefreshUI();
}
