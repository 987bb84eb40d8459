/*
 * Draws one weapon line and carries out its unlock and its level ups. Init ties the line to a
 * model and a weapon index, hooks up both buttons and listens for currency changes, each of which
 * redraws the texts. A level up goes through the model, while an unlock writes the car's rank into
 * the world under Index.
 */
#include "ui/widgets/WeaponUnlockItem.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Effect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/NewWeaponPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "ui/widgets/BaseBuyButton.h"
#include "ui/framework/NodeFind.h"
#include "ui/widgets/PlaceOver.h"

void WeaponUnlockItem::Awake() {
    UpgradeBtn = FindIn<gc::Button>(node(), "Upgrade");
    NumTmp = FindIn<gc::Text>(node(), "Upgrade/Num");
    MaxTmp = FindIn<gc::Text>(node(), "Max");
    NameTmp = FindIn<gc::Text>(node(), "Name");
    IconImg = FindIn<gc::Image>(node(), "GearUI/Icon");
    AttackValueTmp = FindIn<gc::Text>(node(), "Attack/AttackValue");
    LockTra = node()->Find("Lock");
    UnlockBtn = FindIn<BaseBuyButton>(node(), "Lock/Unlock");
}

void WeaponUnlockItem::OnDestroy() {
    // Binding the same object and method as in Init names the listener to take off. Left
    // registered, it would keep pointing at this object after its end.
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &WeaponUnlockItem::OnCurrencyChange));
    if (UpgradeBtn) UpgradeBtn->RemoveAllListeners();
}

// The model is held by bare pointer and must outlive its use here. It may not be null when the
// line has an unlock button, whose price is read from it at once.
void WeaponUnlockItem::Init(int index, WeaponItemModel* itemModel) {
    Index = index;
    if (UpgradeBtn) UpgradeBtn->AddListener([this] { UpgradeBtnCB(); });
    ItemModel = itemModel;
    if (UnlockBtn) {
        UnlockBtn->SetConsoume(CurrencyType::Coin, ItemModel->AdvancedConsume());
        UnlockBtn->AddCB([this] { Unlock(); });
    }
    RefreshUI(nullptr);
    RefreshIcon();
    RefreshLockState();
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &WeaponUnlockItem::OnCurrencyChange));
}

void WeaponUnlockItem::Unlock() {
    WorldModel& world = DataContral::CurrentWorld();
    // Storing the car's current rank is what makes RefreshLockState find the line open from now
    // on.
    world.SetWeaponRank(Index, world.CurrentWeaponRank());
    if (LockTra) LockTra->SetActive(false);
    if (UIRoot::Inst) UIRoot::Inst->Add<NewWeaponPanel>()->Init(std::vector<int>{Index});
    RefreshUI(nullptr);
}

void WeaponUnlockItem::RefreshLockState() {
    WorldModel& world = DataContral::CurrentWorld();
    // Any difference in rank locks the line: weapon rank 1 with car rank 2 is locked, 2 with 2 is
    // open.
    const bool locked = world.GetWeaponRank(Index) != world.CurrentWeaponRank();
    if (LockTra) LockTra->SetActive(locked);
    if (locked && UnlockBtn) UnlockBtn->SetConsoume(CurrencyType::Coin, ItemModel->AdvancedConsume());
}

void WeaponUnlockItem::RefreshIcon() {
    if (IconImg && ItemModel) IconImg->SetSpritePath(ItemModel->CurrentIcon());
}

void WeaponUnlockItem::RefreshUI(const EvtParam* args) {
    if (!ItemModel) return;
    if (args && !args->empty()) {
        // The first event value, if it is an int, is the ID of the item concerned, and another
        // item's ID skips the redraw. The pointer form of any_cast gives null for another type
        // instead of throwing, so such an event redraws, as do null and empty args.
        const auto* id = std::any_cast<int>(&(*args)[0]);
        if (id && *id != ItemModel->ID) return;
    }
    const bool isMax = ItemModel->IsMax();
    if (NumTmp) {
        NumTmp->SetText(SceneExtension::ToNumString(ItemModel->Consume(), 0));
        NumTmp->SetColor(ItemModel->CanUp() ? gc::Color{1, 1, 1, 1} : gc::Color{1, 0, 0, 1});
        NumTmp->node()->SetActive(!isMax);
    }
    if (MaxTmp) MaxTmp->node()->SetActive(isMax);
    if (UpgradeBtn) UpgradeBtn->node()->SetActive(!isMax);
    if (NameTmp) NameTmp->SetText(ItemModel->CurrentName());
    if (AttackValueTmp) {
        // The factor changes only what is displayed, and applies to value and gain alike: a
        // flamethrower going from 1.5 to 1.8 shows 15 and a gain of 3.
        const float s = ItemModel->Type == WeaponType::Flamethrower ? 10.0f : 1.0f;
        std::string text = SceneExtension::ToNumString(ItemModel->Value() * s, 2);
        if (!isMax)
            text += " <color=#30ff06>+" + SceneExtension::ToNumString(ItemModel->NextValue() * s - ItemModel->Value() * s, 0);
        AttackValueTmp->SetText(text);
    }
}

void WeaponUnlockItem::UpgradeBtnCB() {
    // The check has to happen here, because AddLV looks at the level cap but not at the balance.
    if (ItemModel && ItemModel->CanUp())
        AddLV(true);
    else
        BaseBuyButton::ShowNoCoin();
}

void WeaponUnlockItem::AddLV(bool ifConsume) {
    if (!ItemModel) return;
    if (ItemModel->LV() < ItemModel->MaxLv()) {
        // Paid before the model's AddLV, so that the price is that of the level being bought. With
        // ifConsume false the level is free.
        if (ifConsume) DataContral::CurrentWorld().SetCurrency(ItemModel->ConsumeType(), -ItemModel->Consume());
        ItemModel->AddLV();
        RefreshUI(nullptr);
    }
    // Without a UI root or an open weapon panel the effect is requested with a null parent.
    WeaponPanel* panel = UIRoot::Inst ? UIRoot::Inst->Get<WeaponPanel>() : nullptr;
    if (gc::Node* fx = Pool_Effect::GetResources("Weapon_UP", panel ? panel->node() : nullptr, 1)) PlaceOver(fx, *node());
    AudioControl::ShowSFX("天赋或战车升级成功音效", 2);
}
