/*
 * Offers coins or diamonds for a rewarded video, within a daily number of uses. The overload
 * taking a type selects the currency, reads its reward from the shop model and fills the view;
 * Refresh then derives the lock, the counter and the double marks from the shop's counts. A
 * finished video checks those counts again, records a use and passes the payment to the main
 * panel. The shop holds the counts, so the panel keeps no copy of them.
 */
#include "ui/panels/ResourcesItemPanel.h"

#include "core/DataContral.h"
#include "core/SceneExtension.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"
#include "ui/widgets/ADButton.h"

namespace {

// Returns null until a player exists; callers then fall back to zero, which locks the offer.
ShopModel* Shop() { return DataContral::Player ? DataContral::Shop() : nullptr; }

const char* PlacementOf(CurrencyType type) { return type == CurrencyType::Diamond ? ADPlacements::Diamond : ADPlacements::Coin; }

} // namespace

void ResourcesItemPanel::Awake() {
    ADButtonBtn = ChildAt<gc::Button>("Root/ADButton");
    ScaleTmp = ChildAt<gc::Text>("Root/ADButton/ADScale");
    LockImg = node()->Find("Root/Lock");
    NameTmp = ChildAt<gc::Text>("Root/Name");
    IconImg = ChildAt<gc::Image>("Root/Icon");
    NumTmp = ChildAt<gc::Text>("Root/Num");
    DoubleIconImg = node()->Find("Root/Num/DoubleIcon");
    DoubleTitleImg = node()->Find("Root/DoubleTitle");
    CloseBtn = ChildAt<gc::Button>("Root/Close");
}

void ResourcesItemPanel::Init() {
    BasePanel::Init();
    if (ADButtonBtn) ADButtonBtn->AddListener([this] { ADButtonBtnCB(); });
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
}

// Type 1 means diamonds and any other value coins. The currency is set first because the reward,
// icon, name and background depend on it, and Refresh comes last because it reads RewardNum.
void ResourcesItemPanel::Init(int type) {
    currencyType = type == 1 ? CurrencyType::Diamond : CurrencyType::Coin;
    ShopModel* shop = Shop();
    RewardNum = shop ? shop->GetRewardNum(currencyType) : 0;
    const auto index = static_cast<std::size_t>(currencyType);
    const ResourcesConfig& config = DataContral::Config;
    if (IconImg && index < config.CurrencyIcons.size()) IconImg->SetSpritePath(config.CurrencyIcons[index]);
    if (NumTmp) NumTmp->SetText(SceneExtension::ToNumString(RewardNum, 0));
    if (NameTmp && index < config.CurrencyNames.size()) NameTmp->SetText(config.CurrencyNames[index]);
    // The backgrounds are matched by position: the child whose index equals the currency's enum
    // value is shown, the rest are hidden. Their order in the template must therefore follow the
    // enum.
    if (gc::Node* backs = node()->Find("Root/BackGround"))
        for (std::size_t i = 0; i < backs->ChildCount(); ++i) backs->Child(i)->SetActive(i == index);
    Refresh();
}

int ResourcesItemPanel::UseNum() const {
    ShopModel* shop = Shop();
    return shop ? shop->GetUseNum(SaveKey()) : 0;
}

int ResourcesItemPanel::FreeNum() const {
    ShopModel* shop = Shop();
    return shop ? shop->GetDayFreeNum(currencyType) : 0;
}

// With a reward of 100, the first use pays 200 and each later one 100. The result depends on the
// use count at the moment of the call.
int ResourcesItemPanel::PayNum() const { return UseNum() == 0 ? RewardNum * 2 : RewardNum; }

// With 3 free uses and 1 spent the label reads "2/3" and the lock is off; at 3 spent it reads
// "0/3" and the lock is on. The maximum keeps the left side from going negative if the count
// exceeds the limit. A reward of zero also locks the offer.
void ResourcesItemPanel::Refresh() {
    const int f = FreeNum();
    const int u = UseNum();
    const bool spent = u >= f || RewardNum <= 0;
    if (LockImg) LockImg->SetActive(spent);
    if (ScaleTmp) ScaleTmp->SetText(std::to_string(std::max(f - u, 0)) + "/" + std::to_string(f));
    for (gc::Node* mark : {DoubleIconImg.Get(), DoubleTitleImg.Get()})
        if (mark) mark->SetActive(u == 0);
}

void ResourcesItemPanel::Close() {
    BasePanel::Close();
    for (gc::Button* b : {ADButtonBtn.Get(), CloseBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void ResourcesItemPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ResourcesItemPanel>();
}

void ResourcesItemPanel::ADButtonBtnCB() {
    // The lock is also a rule: a spent day asks for no video.
    if (UseNum() >= FreeNum() || RewardNum <= 0) return;
    ADButton::Ask(ADButtonBtn.Get(), PlacementOf(currencyType), [self = gc::Ref<ResourcesItemPanel>(this)](bool earned) {
        if (!earned || !self || !UIRoot::Inst) return;
        ShopModel* shop = Shop();
        // The count is checked a second time because it may have changed while the video was
        // playing.
        if (!shop || self->UseNum() >= self->FreeNum()) return;
        // The payment is worked out before the use is recorded; the other way round, the first use
        // would no longer count as the first and would lose its doubling.
        const int pay = self->PayNum();
        shop->AddUseNum(self->SaveKey());
        const auto* rect = self->ADButtonBtn ? self->ADButtonBtn->node()->Get<gc::RectTransform>() : nullptr;
        const gc::Vec2 at = rect ? rect->ScreenCenter() : gc::Vec2{540, 1170};
        if (MainPanel* main = UIRoot::Inst->Get<MainPanel>()) main->ShowCurrency(self->currencyType, {at.x, at.y, 0}, pay, 15);
        UIRoot::Inst->Close<ResourcesItemPanel>();
    });
}
