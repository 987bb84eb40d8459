/*
 * Wires the assembly screen to the gear board, the fight coins and the rewarded videos. Init opens
 * the board for editing and listens for coin changes; Release undoes both, from Close or
 * OnDestroy. The coins live in FightPanel and the uses of "All" in GameControl, so handlers look
 * these up at each call and cope with their absence. In a sale OnGearSelect sets the price,
 * CleanGear credits it and OnGearCancelSelect clears it, so the credit must come before the clear.
 */
#include "ui/panels/AssemblePanel.h"

#include "battle/EnemyHouse.h"
#include "battle/GameControl.h"
#include "board/BaseGear.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "services/ADPlacements.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/FightPanel.h"
#include "ui/widgets/ADButton.h"

#include <algorithm>
#include <string>

void AssemblePanel::Awake() {
    gc::Node* n = node();
    RootTra = n->Find("View/Root");
    FreeCoinBtn = FindIn<gc::Button>(n, "View/Root/FreeCoin");
    AllBtn = FindIn<gc::Button>(n, "View/Root/All");
    CleanBtn = FindIn<gc::Button>(n, "View/Root/Clean");
    RefreshBtn = FindIn<gc::Button>(n, "View/Root/Refresh");
    FightBtn = FindIn<gc::Button>(n, "View/Root/FightBtn");
    CleanNumTmp = FindIn<gc::Text>(n, "View/Root/Clean/CleanNum");
    RefreshNumTmp = FindIn<gc::Text>(n, "View/Root/Refresh/RefreshNum");
}

void AssemblePanel::Init() {
    BasePanel::Init();
    // A fight screen at 6 puts this one at 5; without one it keeps the order it already has.
    if (const FightPanel* fight = FightPanel::Current()) SetCurrentSortLayer(fight->GetCurrentSortLayer() - 1);
    // CleanBtn gets no listener: it is a drop area, tested through IsClean.
    if (FreeCoinBtn) FreeCoinBtn->AddListener([this] { FreeCoinBtnCB(); });
    if (AllBtn) AllBtn->AddListener([this] { AllBtnCB(); });
    if (RefreshBtn) RefreshBtn->AddListener([this] { RefreshBtnCB(); });
    if (FightBtn) FightBtn->AddListener([this] { FightBtnCB(); });
    if (GearControl::Inst) GearControl::Inst->SetEditState(true);
    if (auto* t = FindIn<gc::Text>(node(), "View/Root/FreeCoin/FreeNum")) t->SetText(std::to_string(Const::FreeCoinNum));
    if (RefreshNumTmp) RefreshNumTmp->SetText(std::to_string(GearRefreshCoin));
    EvtDispatcher::AddListener(Events::OnFightCoinChange, EvtCallback::Bind(this, &AssemblePanel::OnFightCoinChange));
    listening_ = true;
    // Called once by hand to colour the price at opening; the handler ignores its argument and
    // reads the coins from FightPanel.
    OnFightCoinChange({});
    SetCleanBtnState(false);
    RefreshAllBtn();
}

void AssemblePanel::Close() {
    BasePanel::Close();
    Release();
}

// The battle may end the level by destroying the panel's object without closing it.
void AssemblePanel::OnDestroy() { Release(); }

void AssemblePanel::Release() {
    // Close and OnDestroy can both lead here; the flag lets only the first call after Init do the
    // work.
    if (!listening_) return;
    listening_ = false;
    if (GearControl::Inst) GearControl::Inst->SetEditState(false);
    EvtDispatcher::RemoveListener(Events::OnFightCoinChange, EvtCallback::Bind(this, &AssemblePanel::OnFightCoinChange));
}

void AssemblePanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<AssemblePanel>();
}

void AssemblePanel::OnFightCoinChange(const EvtParam&) {
    const FightPanel* fight = FightPanel::Current();
    // No fight screen counts as short, while coins equal to the price are enough.
    const bool short_ = !fight || fight->Coin < GearRefreshCoin;
    if (RefreshNumTmp) RefreshNumTmp->SetColor(short_ ? gc::Color{1, 0, 0, 1} : gc::Color{1, 1, 1, 1});
}

void AssemblePanel::RefreshAllBtn() {
    if (!AllBtn) return;
    const GameControl* game = GameControl::Inst.Get();
    const EnemyHouse* house = game ? game->CurrentHouse.Get() : nullptr;
    // A missing house does not hide the button; a missing game or a house with a building does.
    if (!game || (house && house->HasBuild())) {
        AllBtn->node()->SetActive(false);
        return;
    }
    AllBtn->node()->SetActive(game->AllGetNum != 0);
    if (auto* t = FindIn<gc::Text>(AllBtn->node(), "Scale"))
        t->SetText(std::to_string(game->AllGetNum) + "/" + std::to_string(Const::AllGetNum));
}

void AssemblePanel::FreeCoinBtnCB() {
    // The callback holds nothing of this panel and finds the fight screen when the answer arrives,
    // so the coins arrive even if the panel has closed meanwhile.
    ADButton::Ask(FreeCoinBtn.Get(), ADPlacements::FreeCoin, [](bool t) {
        if (!t) return;
        if (FightPanel* fight = FightPanel::Current()) fight->SetCoin(Const::FreeCoinNum);
    });
}

void AssemblePanel::AllBtnCB() {
    // The panel may be gone when the video ends, so the callback holds a Ref and tests it before
    // refreshing the button.
    const gc::Ref<AssemblePanel> self = this;
    ADButton::Ask(AllBtn.Get(), ADPlacements::GetAll, [self](bool t) {
        GameControl* game = GameControl::Inst.Get();
        if (!t || !game || game->AllGetNum <= 0) return;
        if (GearControl::Inst) GearControl::Inst->TryAddAllGear();
        --game->AllGetNum;
        if (self) self->RefreshAllBtn();
    });
}

void AssemblePanel::RefreshBtnCB() {
    FightPanel* fight = FightPanel::Current();
    if (!fight || fight->Coin < GearRefreshCoin) {
        if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show("货币不足", nullptr);
        return;
    }
    // SetCoin takes a change, not a total, hence the minus sign. The old price is paid before it
    // rises.
    fight->SetCoin(-GearRefreshCoin);
    if (GearControl::Inst) GearControl::Inst->RefreshReadySeat();
    // 5 becomes 6, and 15 stays 15.
    GearRefreshCoin = std::min(GearRefreshCoin + 1, kRefreshMax);
    if (RefreshNumTmp) RefreshNumTmp->SetText(std::to_string(GearRefreshCoin));
}

void AssemblePanel::FightBtnCB() {
    if (GameControl* game = GameControl::Inst.Get()) game->ExitAssemble();
}

void AssemblePanel::OnGearSelect(BaseGear* selectGear) {
    SetCleanBtnState(true);
    SelectGear = selectGear;
    // Half the price with the fraction dropped: a gear costing 15 sells for 7. The gear must not
    // be null.
    GearCoin = static_cast<int>(static_cast<float>(selectGear->CreatCoin()) * 0.5f);
    if (CleanNumTmp) CleanNumTmp->SetText(std::to_string(GearCoin));
}

void AssemblePanel::OnGearCancelSelect() {
    SelectGear.Reset();
    GearCoin = 0;
    SetCleanBtnState(false);
}

void AssemblePanel::CleanGear() {
    if (FightPanel* panel = FightPanel::Current()) panel->SetCoin(GearCoin);
}

bool AssemblePanel::IsClean() const {
    // A hidden button is no sell area, wherever the pointer is.
    if (!CleanBtn || !CleanBtn->node()->ActiveInHierarchy()) return false;
    return gc::Canvas::LayoutOf(*CleanBtn->node()).Contains(gc::Input::PointerPosition());
}

void AssemblePanel::SetCleanBtnState(bool isShow) {
    if (CleanBtn) CleanBtn->SetInteractable(isShow);
    if (CleanNumTmp) CleanNumTmp->node()->SetActive(isShow);
}
