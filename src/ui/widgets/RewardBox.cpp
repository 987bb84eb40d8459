/*
 * Shows one chest whose state lives in the level model: State reads it afresh as -1 for locked, 0
 * for ready or 1 for opened. Init stores index and model, fills the labels through InitUI and
 * hooks up the button. A tap runs BtnCB, which toggles the contents of a locked chest, or marks a
 * ready one as opened, starts the currency animation and redraws.
 */
#include "ui/widgets/RewardBox.h"

#include "core/Const.h"
#include "core/SceneExtension.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "progression/LevelModel.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/framework/NodeFind.h"

void RewardBox::Awake() {
    RewardImg = FindIn<gc::Image>(node(), "Reward");
    CoinNumTmp = FindIn<gc::Text>(node(), "Reward/CoinNum");
    DiamondNumTmp = FindIn<gc::Text>(node(), "Reward/DiamondNum");
    LockImg = FindIn<gc::Image>(node(), "Lock");
    CanGetTra = node()->Find("CanGet");
    FinishTra = node()->Find("Finish");
    InfoTmp = FindIn<gc::Text>(node(), "Info");
    Btn = node()->Get<gc::Button>();
}

void RewardBox::OnDestroy() {
    if (Btn && listener_) Btn->RemoveListener(listener_);
}

void RewardBox::Init(int index, LevelModel* model) {
    Index = index;
    Model = model;
    InitUI();
    // Added once even if Init runs again: the callback reads Index and Model at the time of the
    // tap, so it follows the new values.
    if (Btn && !listener_) listener_ = Btn->AddListener([this] { BtnCB(); });
}

void RewardBox::InitUI() {
    const auto node = static_cast<std::size_t>(Index);
    if (InfoTmp && node < Const::BoxRewardNode.size())
        InfoTmp->SetText("通过波次" + std::to_string(Const::BoxRewardNode[node]));
    Rewards = Model ? Model->GetBoxReward(Index) : std::vector<float>{};
    // Entry 0 is coins and entry 1 diamonds. Missing entries become 0, also without a model, so
    // the fixed indexes here and in BtnCB stay valid.
    Rewards.resize(2, 0);
    if (CoinNumTmp) CoinNumTmp->SetText(SceneExtension::ToNumString(Rewards[0], 0));
    if (DiamondNumTmp) DiamondNumTmp->SetText(SceneExtension::ToNumString(Rewards[1], 0));
    ShowReward(false);
    RefreshState();
}

// Without a model the chest counts as locked.
int RewardBox::State() const { return Model ? Model->GetPartState(Index) : -1; }

void RewardBox::ShowReward(bool show) {
    IsShowReward = show;
    if (RewardImg) RewardImg->node()->SetActive(show);
}

void RewardBox::RefreshState() {
    const int s = State();
    // A locked chest stays tappable, since a tap on it shows the contents.
    if (Btn) Btn->SetInteractable(s != 1);
    if (FinishTra) FinishTra->SetActive(s == 1);
    if (CanGetTra) CanGetTra->SetActive(s == 0);
    if (LockImg) LockImg->node()->SetActive(s == -1);
    // The pulse loops forever, so it must be stopped before the scale is reset; otherwise it would
    // overwrite the reset, and each refresh would stack another pulse.
    gc::Tweens::Kill(node());
    node()->SetLocalScale({1, 1});
    if (s == 0) gc::Tweens::Scale(node(), 1.1f, 0.6f).SetLoops(-1, gc::LoopType::Yoyo);
}

void RewardBox::BtnCB() {
    const int s = State();
    if (s == -1) {
        ShowReward(!IsShowReward);
        return;
    }
    if (s != 0 || !Model) return;
    // Marked as opened before the payout, so a further tap finds state 1 and pays nothing.
    Model->SetPartState(Index, 1);
    if (MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr) {
        const auto* rect = node()->Get<gc::RectTransform>();
        const gc::Vec2 at = rect ? rect->ScreenCenter() : gc::Vec2{540, 1170};
        if (Rewards[0] > 0) main->ShowCurrency(CurrencyType::Coin, {at.x, at.y, 0}, Rewards[0], 15);
        if (Rewards[1] > 0) main->ShowCurrency(CurrencyType::Diamond, {at.x, at.y, 0}, Rewards[1], 15);
    }
    RefreshState();
}
