/*
 * Offers a fixed number of coins in return for a rewarded video. The caller passes the amount
 * through the overload taking a number, which keeps it for the moment the video ends; the main
 * panel then animates and credits it.
 */
#include "ui/panels/NoCoinPanel.h"

#include "core/SceneExtension.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "services/ADPlacements.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/widgets/ADButton.h"
#include "ui/framework/NodeFind.h"

void NoCoinPanel::Awake() {
    GetBtn = FindIn<gc::Button>(node(), "Root/Get");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    NumTmp = FindIn<gc::Text>(node(), "Root/Num");
}

void NoCoinPanel::Init() {
    PopupPanel::Init();
    if (GetBtn) GetBtn->AddListener([this] { GetBtnCB(); });
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
}

// CoinNum is both the number displayed and the number paid later, so the two cannot differ.
void NoCoinPanel::Init(int num) {
    CoinNum = num;
    if (NumTmp) NumTmp->SetText(SceneExtension::ToNumString(num, 0));
}

void NoCoinPanel::Close() {
    PopupPanel::Close();
    for (gc::Button* b : {GetBtn.Get(), CloseBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void NoCoinPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<NoCoinPanel>();
}

// The video ends later, when the panel may already be gone, so the callback holds a Ref and checks
// it before touching any member.
void NoCoinPanel::GetBtnCB() {
    ADButton::Ask(GetBtn.Get(), ADPlacements::FreeCoin, [self = gc::Ref<NoCoinPanel>(this)](bool earned) {
        if (!earned || !self || !UIRoot::Inst) return;
        const auto* rect = self->GetBtn ? self->GetBtn->node()->Get<gc::RectTransform>() : nullptr;
        // The coins start at the button's centre, or at a fixed point when there is no button or
        // rect. This is read before Close, while the button still exists.
        const gc::Vec2 at = rect ? rect->ScreenCenter() : gc::Vec2{540, 1170};
        if (MainPanel* main = UIRoot::Inst->Get<MainPanel>())
            main->ShowCurrency(CurrencyType::Coin, {at.x, at.y, 0}, self->CoinNum, 15);
        UIRoot::Inst->Close<NoCoinPanel>();
    });
}
