/*
 * Shows the result of a finished level and pays its reward before going back to the workshop. Init
 * fills the labels through InitLevel and then InitReward. The two buttons differ just in Multiple,
 * which they set before both end in GetReward. That credits the amounts and schedules CloseBtnCB,
 * which also loads the next scene.
 */
#include "ui/panels/CompletePanel.h"

#include "battle/GameControl.h"
#include "core/DataContral.h"
#include "core/SceneControl.h"
#include "core/SceneExtension.h"
#include "core/ToolManager.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/widgets/ADButton.h"
#include "ui/widgets/LevelProgress.h"

#include <algorithm>

void CompletePanel::Awake() {
    gc::Node* n = node();
    RootTra = n->Find("View/Root");
    ADButtonBtn = FindIn<gc::Button>(n, "View/Root/ADButton");
    GetBtn = FindIn<gc::Button>(n, "View/Root/ReturnBtn");
    CoinNumTmp = FindIn<gc::Text>(n, "View/Root/RewardList/CoinReward/CoinNum");
    DiamondNumTmp = FindIn<gc::Text>(n, "View/Root/RewardList/DiamondReward/DiamondNum");
    ProgressSld = FindIn<gc::Slider>(n, "View/Root/Progress");
    NodeInfoTmp = FindIn<gc::Text>(n, "View/Root/NodeInfo");
    Group_IconTra = n->Find("View/Root/Progress/Group_Icon");
    IconItemTra = n->Find("View/Root/Progress/Group_Icon/IconItem");
    MaskImg = n->Find("View/Mask");
    if (MaskImg) MaskImg->SetActive(false);
}

void CompletePanel::Init() {
    BasePanel::Init();
    if (ADButtonBtn) ADButtonBtn->AddListener([this] { ADButtonBtnCB(); });
    if (GetBtn) GetBtn->AddListener([this] { GetBtnCB(); });
    if (MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr) main->ShowCurrency();
    if (!DataContral::Player) return;
    // InitLevel must come first, because it sets reached_, which InitReward uses to pick the
    // building that pays.
    InitLevel();
    InitReward();
}

void CompletePanel::InitLevel() {
    LevelModel& level = DataContral::CurrentLevelModel();
    const int n = static_cast<int>(level.Area.size());
    const GameControl* game = GameControl::Inst.Get();
    // Without a battle the count is 0. The clamp keeps it within the level's list, so reached_ - 1
    // is a valid index whenever reached_ is above 0.
    reached_ = std::clamp(game ? game->HouseIndex : 0, 0, n);
    HouseList = LevelProgress::InitLevel(Group_IconTra.Get(), IconItemTra.Get(), level.Area);
    LevelProgress::Refresh(ProgressSld.Get(), HouseList, NodeInfoTmp.Get(), reached_, n, reached_);
    // The level takes a zero-based index: three buildings reached store 2, and none reached stores
    // -1.
    level.SetNode(reached_ - 1);
}

void CompletePanel::InitReward() {
    CoinNum = 0;
    DiamondNum = 0;
    if (reached_ > 0) {
        const AreaData& area = DataContral::CurrentLevelModel().Area[static_cast<std::size_t>(reached_ - 1)];
        // The attribute is a fraction added to one: 100 coins with a value of 0.5 give 150.
        CoinNum = area.CoinReward * (1 + DataContral::EvolveSystem().GetAttribute(AttributeType::CompleReward_Scale));
        DiamondNum = area.DiamondReward;
    }
    if (CoinNumTmp) CoinNumTmp->SetText(SceneExtension::ToNumString(CoinNum, 0));
    if (DiamondNumTmp) DiamondNumTmp->SetText(SceneExtension::ToNumString(DiamondNum, 0));
    // The world gets 60 percent of the undoubled coins, cut to a whole number: 150 coins give 90.
    DataContral::CurrentWorld().SetFreeCoin(static_cast<int>(CoinNum * 0.6f));
}

void CompletePanel::GetBtnCB() {
    Multiple = 1;
    GetReward();
}

void CompletePanel::ADButtonBtnCB() {
    const gc::Ref<CompletePanel> self = this;
    // The answer can come after the panel has gone, so it holds a checked reference instead of
    // this. On false it returns before touching Multiple, which leaves the get button's plain
    // reward available.
    const auto answer = [self](bool t) {
        if (!t || !self) return;
        self->Multiple = 2;
        self->GetReward();
    };
    ADButton::Ask(ADButtonBtn.Get(), ADPlacements::Double, answer);
}

void CompletePanel::GetReward() {
    if (credited_) return; // a second tap before the panel closes credits nothing more
    credited_ = true;
    if (MaskImg) MaskImg->SetActive(true);
    if (CoinNum <= 0) {
        CloseBtnCB();
        return;
    }
    // With the workshop's currency bar the amounts fly to it (and are credited as they land, well
    // before the panel closes); without it they are credited at once.
    MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr;
    const auto credit = [main](CurrencyType type, const gc::Ref<gc::Text>& from, float num) {
        if (main && from) {
            const gc::Vec2 at = from->node()->Get<gc::RectTransform>()->ScreenCenter();
            main->ShowCurrency(type, {at.x, at.y, 0}, num, kRewardIcons);
        } else {
            DataContral::CurrentWorld().SetCurrency(type, num);
        }
    };
    // Multiple is applied here and not in the labels: 150 coins shown and a Multiple of 2 credit
    // 300.
    credit(CurrencyType::Coin, CoinNumTmp, Multiple * CoinNum);
    if (DiamondNum > 0) credit(CurrencyType::Diamond, DiamondNumTmp, Multiple * DiamondNum);
    const gc::Ref<CompletePanel> self = this;
    ToolManager::inst()->DoAction(kReturnDelay, [self] {
        if (self) self->CloseBtnCB();
    });
}

// Nothing after the first Close uses a member, so the scene load and the closing of the main panel
// do not depend on this panel still existing.
void CompletePanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<CompletePanel>();
    SceneControl::LoadScene(SceneType::ReadyScene, LevelType::Main, true, nullptr);
    if (UIRoot::Inst) UIRoot::Inst->Close<MainPanel>();
}
