/*
 * Runs the bottom bar, whose buttons open the game's pages or a tip that the page is not open yet.
 * Init sets the bar's canvas above those pages, adds the listeners and draws the locks from the
 * player's tutorial flags. A lock is only a picture: PlayerBtnCB and ShopBtnCB test the flags
 * again at each click. SetShowState animates a button between its shown and hidden size.
 */
#include "ui/panels/BottomRoot.h"

#include "core/DataContral.h"
#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIGraphicRaycaster.h"
#include "ui/panels/GearPanel.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/StudyPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "ui/framework/NodeFind.h"

namespace {

// The same layer that UIRoot::Place gives a panel's whole tree; the bar's ray caster sees only
// this one, so the two values must agree.
constexpr int kUiLayer = 5;
constexpr gc::Vec2 kShownSize{256, 180}, kHiddenSize{206, 180};

} // namespace

void BottomRoot::Awake() {
    BtnsTra = node()->Find("Btns");
    BtnsImg = FindIn<gc::Image>(node(), "Btns");
    OtherBtn = FindIn<gc::Button>(node(), "Btns/Other");
    WorkShopBtn = FindIn<gc::Button>(node(), "Btns/WorkShop");
    LevelBtn = FindIn<gc::Button>(node(), "Btns/Level");
    PlayerBtn = FindIn<gc::Button>(node(), "Btns/Player");
    ShopBtn = FindIn<gc::Button>(node(), "Btns/Shop");
    LockTra = node()->Find("Lock");
}

void BottomRoot::Init() {
    if (!node()->Get<UIGraphicRaycaster>()) node()->Add<UIGraphicRaycaster>()->SetLayerMask(1 << kUiLayer);
    gc::Canvas* canvas = node()->Get<gc::Canvas>();
    if (!canvas) canvas = node()->Add<gc::Canvas>();
    // With the main panel at 3, its pages lie at 4 and the bar at 5, below the 6 that the next
    // panel can get.
    if (UIRoot::Inst)
        if (const MainPanel* main = UIRoot::Inst->Get<MainPanel>()) canvas->SetSortOrder(main->GetCurrentSortLayer() + 2);
    if (OtherBtn) OtherBtn->AddListener([this] { OtherBtnCB(); });
    if (WorkShopBtn) WorkShopBtn->AddListener([this] { BtnClick<WeaponPanel>(); });
    if (LevelBtn) LevelBtn->AddListener([this] { BtnClick<LevelPanel>(); });
    if (PlayerBtn) PlayerBtn->AddListener([this] { PlayerBtnCB(); });
    if (ShopBtn) ShopBtn->AddListener([this] { ShopBtnCB(); });
    SetLockState(false);
    const PlayerInfo* player = DataContral::playerData.get();
    SetBtnState(WorkShopBtn.Get(), true);
    // A flag still set means the tutorial is still to come, so the button is locked; so it is
    // without player data.
    SetBtnState(PlayerBtn.Get(), player && !player->ShowWeaponTutorial);
    SetBtnState(ShopBtn.Get(), player && !player->ShowEquipTutorial);
    SetBtnState(LevelBtn.Get(), true);
}

void BottomRoot::OnDestroy() {
    // The listeners capture this, so they must not outlive the bar.
    for (gc::Button* b : {OtherBtn.Get(), WorkShopBtn.Get(), LevelBtn.Get(), PlayerBtn.Get(), ShopBtn.Get()})
        if (b) b->RemoveAllListeners();
}

// Matches exact class names. Other names give null, which SetBtnState and SetShowState accept and
// ignore.
gc::Button* BottomRoot::ButtonFor(const std::string& panelName) const {
    if (panelName == "LevelPanel") return LevelBtn.Get();
    if (panelName == "WeaponPanel") return WorkShopBtn.Get();
    if (panelName == "GearPanel") return PlayerBtn.Get();
    if (panelName == "StudyPanel") return ShopBtn.Get();
    return nullptr;
}

void BottomRoot::ShowTip(const std::string& text) {
    if (UIRoot::Inst) UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get(text), nullptr);
}

void BottomRoot::OtherBtnCB() { ShowTip(kNotOpen); }

void BottomRoot::PlayerBtnCB() {
    const PlayerInfo* player = DataContral::playerData.get();
    if (player && !player->ShowWeaponTutorial)
        BtnClick<GearPanel>();
    else
        ShowTip(kNotOpen);
}

void BottomRoot::ShopBtnCB() {
    const PlayerInfo* player = DataContral::playerData.get();
    if (player && !player->ShowEquipTutorial)
        BtnClick<StudyPanel>();
    else
        ShowTip(kNotOpen);
}

void BottomRoot::SetBtnState(gc::Button* btn, bool state) {
    if (!btn) return;
    // The lock is found by position, as the button's third child, so reordering the children in
    // the template would switch another node.
    if (gc::Node* lock = btn->node()->Child(2)) lock->SetActive(!state);
}

void BottomRoot::SetLockState(bool isLock) {
    if (LockTra) LockTra->SetActive(isLock);
}

void BottomRoot::SetShowState(bool isShow, gc::Button* btn) {
    if (!btn) return;
    gc::Node* n = btn->node();
    if (gc::Node* show = n->Find("Show")) show->SetActive(isShow);
    // An earlier resize of this button is brought to its end first, so two tweens never set the
    // size together.
    gc::Tweens::Complete(n);
    auto* rect = n->Get<gc::RectTransform>();
    if (!rect) return;
    const gc::Vec2 to = isShow ? kShownSize : kHiddenSize;
    gc::Ref<gc::RectTransform> r = rect;
    // The size travels as a Vec3 with z unused. Showing goes from 206 to 256 wide at a steady
    // rate, so it is 231 at half time; the height stays 180. Both callbacks test the Ref, as the
    // button may be destroyed during the tween.
    gc::Tweens::To([r] { return r ? gc::Vec3{r->SizeDelta().x, r->SizeDelta().y, 0} : gc::Vec3{}; },
                   [r](gc::Vec3 v) {
                       if (r) r->SetSizeDelta({v.x, v.y});
                   },
                   {to.x, to.y, 0}, 0.25f)
        .SetEase(gc::Ease::Linear)
        .SetTarget(n);
}
