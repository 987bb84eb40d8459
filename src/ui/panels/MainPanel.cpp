/*
 * Hosts the workshop's main screen: the currency bar, the top buttons and the bottom bar with its
 * pages. Currency changes arrive as events and only redraw the counter concerned. Rewards take a
 * longer path: pooled icons fly from a screen point to the counter, and the world is credited by a
 * timer for a burst or on landing for a single icon. The bar has its own canvas, whose sort order
 * ShowCurrency raises and HideCurrency lowers. Init hooks the panel into BaseTask and the event
 * dispatcher, and Close must undo both.
 */
#include "ui/panels/MainPanel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "fx/AudioControl.h"
#include "fx/Pool_OBJ.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/UiPoints.h"
#include "progression/BaseTask.h"
#include "progression/PlayerModel.h"
#include "ui/framework/UIGraphicRaycaster.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/DebugPanel.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/NewFightPanel.h"
#include "ui/panels/SettingPanel.h"
#include "ui/panels/ShopPanel.h"
#include "ui/panels/SignPanel.h"
#include "ui/widgets/DebugBtn.h"
#include "ui/framework/NodeFind.h"

#include <cmath>
#include <numbers>

namespace {

// The render layer of the interface, which the bars' own ray casters see.
constexpr int kUiLayer = 5;
// Seconds between two icons of a burst; kLandTime is the length of one leg of a flight, also in
// seconds.
constexpr float kIconSpacing = 0.02f;
constexpr float kLandTime = 0.5f;

// Adds a ray caster only where there is none, so repeated calls do not stack them. The mask 1 << 5
// lets it see the interface layer alone.
void GiveOwnRaycaster(gc::Node* n) {
    if (n && !n->Get<UIGraphicRaycaster>()) n->Add<UIGraphicRaycaster>()->SetLayerMask(1 << kUiLayer);
}

} // namespace

void MainPanel::Awake() {
    CurrencyImg = FindIn<gc::Image>(node(), "Currency");
    CurrencyTra = node()->Find("Currency");
    Currency1Img = FindIn<gc::Image>(node(), "Currency/Currency1");
    Currency2Img = FindIn<gc::Image>(node(), "Currency/Currency2");
    RootTra = node()->Find("Root");
    BottomRootTra = node()->Find("Root/BottomRoot");
    Bottom = FindIn<BottomRoot>(node(), "Root/BottomRoot");
    TopTra = node()->Find("Root/Top");
    MiddleTra = node()->Find("Root/Middle");
    SettingBtn = FindIn<gc::Button>(node(), "Root/Top/Setting");
    SignBtn = FindIn<gc::Button>(node(), "Root/Top/Sign");
    ShopBtn = FindIn<gc::Button>(node(), "Root/Top/Shop");
}

void MainPanel::Init() {
    BasePanel::Init();
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &MainPanel::OnCurrencyChange));
    if (SettingBtn) SettingBtn->AddListener([this] { SettingBtnCB(); });
    if (SignBtn) SignBtn->AddListener([this] { SignBtnCB(); });
    if (ShopBtn) ShopBtn->AddListener([this] { ShopBtnCB(); });
    // Task rewards fly in through this panel while it is open.
    BaseTask::ShowCurrency = [self = gc::Ref<MainPanel>(this)](CurrencyType type, gc::Vec3 pos, double num, int objNum) {
        if (self) self->ShowCurrency(type, pos, num, objNum);
    };
    // The hidden tap counter that opens the developer's currency panel is there only while the
    // debug flag is set.
    if (auto* debug = FindIn<DebugBtn>(node(), "Root/Top/Debug")) {
        debug->node()->SetActive(DataContral::IsDebug);
        debug->DebugEvent.push_back([] {
            if (UIRoot::Inst) UIRoot::Inst->Add<DebugPanel>();
        });
    }
    // Despite its name, this call with true keeps the bar visible; it only puts its canvas back to
    // the order just above the panel.
    HideCurrency(true);
    RefreshCurrencyText(CurrencyType::Coin);
    RefreshCurrencyText(CurrencyType::Diamond);
    StartCoroutine(IRaiseBar());
    if (Bottom) {
        // The bottom bar is initialised before its level page is opened through it.
        Bottom->Init();
        Bottom->BtnClick<LevelPanel>();
    }
    // A new level announces the fight gears it opens; otherwise a player past the first fights
    // is led through the car upgrade once.
    PlayerInfo* player = DataContral::playerData.get();
    if (DataContral::Player && DataContral::CurrentWorld().IsNewLevel) {
        // Cleared before the coroutine starts, so coming back to this screen does not announce the
        // same level again.
        DataContral::CurrentWorld().IsNewLevel = false;
        StartCoroutine(IAnnounceNewGears());
    } else if (player && !player->ShowNewTutorial && player->ShowCarTutorial) {
        player->ShowCarTutorial = false;
        TutorialManager::ShowCarTutorial();
    }
}

gc::Routine MainPanel::IAnnounceNewGears() {
    co_await gc::Wait{1.5f};
    // Player data and the interface root are tested again after the wait, because either may have
    // gone in the meantime.
    if (!DataContral::Player || !UIRoot::Inst) co_return;
    const int level = DataContral::CurrentLevelModel().ID();
    std::vector<const FightGearData*> gears;
    for (const FightGearData& row : DataContral::ExcleData().m_FightGearData)
        if (row.LevelID == level) gears.push_back(&row);
    // Levels that open no gear show no pop-up. The list holds pointers into the shared table, not
    // copies.
    if (!gears.empty()) UIRoot::Inst->Add<NewFightPanel>()->Init(std::move(gears));
}

// Shortly after opening, lifts the bar to two above the panel's order, one more than HideCurrency
// gave it. If ShowCurrency has meanwhile put the bar on top, that order is left alone.
gc::Routine MainPanel::IRaiseBar() {
    co_await gc::Wait{0.1f};
    GiveOwnRaycaster(CurrencyTra.Get());
    if (gc::Canvas* canvas = BarCanvas(); canvas && canvas->SortOrder() != kCurrencyOnTopOrder)
        canvas->SetSortOrder(GetCurrentSortLayer() + 2);
}

void MainPanel::Close() {
    BasePanel::Close();
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtCallback::Bind(this, &MainPanel::OnCurrencyChange));
    for (gc::Button* b : {SettingBtn.Get(), SignBtn.Get(), ShopBtn.Get()})
        if (b) b->RemoveAllListeners();
    // The hook is shared by all tasks, so it is cleared here and rewards no longer start flights
    // through a closed panel.
    BaseTask::ShowCurrency = nullptr;
}

// The canvas is added on first use, so callers get null only when the bar itself was not found.
gc::Canvas* MainPanel::BarCanvas() const {
    gc::Node* bar = CurrencyTra.Get();
    if (!bar) return nullptr;
    gc::Canvas* canvas = bar->Get<gc::Canvas>();
    return canvas ? canvas : bar->Add<gc::Canvas>();
}

void MainPanel::OnCurrencyChange(const EvtParam& param) {
    if (param.empty()) return;
    // The pointer form of any_cast gives null on another type, so an event with a different first
    // argument is ignored instead of throwing.
    if (const auto* type = std::any_cast<CurrencyType>(&param[0])) RefreshCurrencyText(*type);
}

void MainPanel::RefreshCurrencyText(CurrencyType type) {
    if (!DataContral::Player) return;
    // Widget names count from 1 and the enum value is raised by 1 to match: value 0 reads
    // "Currency/Currency1/Num".
    const std::string path = "Currency/Currency" + std::to_string(static_cast<int>(type) + 1) + "/Num";
    if (auto* text = FindIn<gc::Text>(node(), path.c_str()))
        text->SetText(SceneExtension::ToNumString(DataContral::CurrentWorld().GetCurrency(type), 0));
}

void MainPanel::ShowCurrency() {
    if (gc::Canvas* canvas = BarCanvas()) canvas->SetSortOrder(kCurrencyOnTopOrder);
}

// Lowers the bar to one above this panel and sets its visibility from the argument; StartGame
// passes false to remove it for the fight.
void MainPanel::HideCurrency(bool isActive) {
    if (gc::Canvas* canvas = BarCanvas()) canvas->SetSortOrder(GetCurrentSortLayer() + 1);
    if (CurrencyTra) CurrencyTra->SetActive(isActive);
}

gc::Node* MainPanel::GetCurrencyTra(CurrencyType currencyType) const {
    switch (currencyType) {
    case CurrencyType::Coin: return Currency1Img ? Currency1Img->node() : nullptr;
    case CurrencyType::Diamond: return Currency2Img ? Currency2Img->node() : nullptr;
    default: return nullptr;
    }
}

// Flights are laid out in the bar's own space because the icons are its children. Only x and y are
// converted, and z becomes 0.
gc::Vec3 MainPanel::BarLocal(gc::Vec3 screen) const {
    if (!CurrencyTra) return screen;
    const gc::Vec2 p = gc::UiPoints::ScreenToLocal(*CurrencyTra, screen.xy());
    return {p.x, p.y, 0};
}

void MainPanel::ShowCurrency(CurrencyType currencyType, gc::Vec3 startPos, double num, int objNum) {
    AudioControl::ShowSFX("有货币飞效果的地方就播", 2);
    StartCoroutine(IShowCurrency(currencyType, startPos, num, objNum));
}

gc::Routine MainPanel::IShowCurrency(CurrencyType currencyType, gc::Vec3 startPos, double num, int objNum) {
    // Each icon leaves on its own mark after the start, so a frame longer than the spacing
    // launches every icon that is due rather than stretching the burst.
    const double start = gc::Time::time();
    // Counting from 1 puts the first icon one spacing after the start: ten icons leave at 0.02 s,
    // 0.04 s and so on up to 0.2 s.
    for (int i = 1; i <= objNum; ++i) {
        const double due = start + i * kIconSpacing;
        // The small tolerance keeps a rounding error from costing an extra frame.
        co_await gc::WaitUntil{[due] { return gc::Time::time() >= due - 1e-6; }};
        CreateCoinAnim(currencyType, startPos, GetCurrencyTra(currencyType));
    }
    // The credit follows the clock, not the icons: for ten icons it falls 0.4 + 0.5 = 0.9 s after
    // the start. The whole amount is paid once, even if the pool gave no icon or objNum is 0.
    const double credit = start + 2.0 * objNum * kIconSpacing + kLandTime;
    co_await gc::WaitUntil{[credit] { return gc::Time::time() >= credit - 1e-6; }};
    if (DataContral::Player) DataContral::CurrentWorld().SetCurrency(currencyType, static_cast<float>(num));
}

gc::Node* MainPanel::TakeIcon(CurrencyType currencyType, gc::Vec3 pos) {
    gc::Node* icon = Pool_OBJ::GetResources("CurrencyIcon", CurrencyTra.Get());
    if (!icon) return nullptr;
    const auto& icons = DataContral::Config.CurrencyIcons;
    const auto index = static_cast<std::size_t>(currencyType);
    if (auto* image = icon->Get<gc::Image>(); image && index < icons.size()) image->SetSpritePath(icons[index]);
    // A pooled icon may still carry the 0.4 scale and the angle of its last flight, so both are
    // reset before it is shown.
    icon->SetLocalScale({1, 1});
    icon->SetLocalRotation(0);
    icon->SetLocalPosition(BarLocal(pos));
    icon->SetActive(true);
    return icon;
}

// Gives the centre of the counter in the bar's space. Without a target or its rectangle the icon's
// own position is returned, so the icon needs to be non-null.
gc::Vec3 MainPanel::CounterPoint(gc::Node* target, gc::Node* icon) const {
    const auto* rect = target ? target->Get<gc::RectTransform>() : nullptr;
    if (!rect) return icon->LocalPosition();
    const gc::Vec2 c = rect->ScreenCenter();
    return BarLocal({c.x, c.y, 0});
}

void MainPanel::Land(gc::Node* target, float elasticity) {
    if (!target) return;
    // Icons of a burst land about 0.02 s apart while a punch lasts 0.3 s. Finishing the running
    // punch first makes the next one start from the normal scale, so the counter does not grow
    // step by step.
    gc::Tweens::Complete(target);
    gc::Ref<gc::Node> t = target;
    gc::Tweens::PunchScale(target, {0.2f, 0.2f}, 0.3f, 1, elasticity).OnComplete([t] {
        if (t) t->SetLocalScale({1, 1});
    });
}

// One icon of a burst: it scatters for 0.5 s, then flies to the counter for 0.5 s while shrinking
// and turning upright. No currency is credited here; IShowCurrency does that.
void MainPanel::CreateCoinAnim(CurrencyType currencyType, gc::Vec3 pos, gc::Node* target) {
    gc::Node* icon = TakeIcon(currencyType, pos);
    if (!icon) return;
    icon->SetLocalRotation(gc::Random::Range(-90.0f, 90.0f));
    const float angle = gc::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads icons evenly over a disc of radius 150. A quarter of the disc's area
    // lies within half its radius, and a random 0.25 gives exactly 75; without the root the icons
    // would crowd the centre.
    const float radius = std::sqrt(gc::Random::Value()) * 150;
    const gc::Vec3 burst = icon->LocalPosition() + gc::Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
    const gc::Vec3 to = CounterPoint(target, icon);
    // The callback runs a second later, so it holds Refs and tests them instead of using the raw
    // pointers.
    gc::Ref<gc::Node> iconRef = icon, targetRef = target;
    auto seq = gc::Tweens::Sequence();
    seq.SetTarget(icon);
    seq.Append(gc::Tweens::LocalMove(icon, burst, kLandTime));
    seq.Append(gc::Tweens::LocalMove(icon, to, kLandTime).SetEase(gc::Ease::InQuart));
    // The turn and the scaling are joined to the second move, so all three run together and end at
    // the counter.
    seq.Join(gc::Tweens::LocalRotate(icon, 0, kLandTime).SetEase(gc::Ease::InQuart));
    seq.Join(gc::Tweens::Scale(icon, 0.4f, kLandTime).SetEase(gc::Ease::InQuart));
    seq.OnComplete([iconRef, targetRef] {
        if (iconRef) {
            iconRef->SetLocalPosition({0, 3000, 0});
            Pool_OBJ::RemoveResources(iconRef.Get());
        }
        Land(targetRef.Get(), 1);
    });
}

void MainPanel::ShowOneCurrency(gc::Vec3 pos, CurrencyType currencyType, float num) {
    gc::Node* icon = TakeIcon(currencyType, pos);
    gc::Node* target = GetCurrencyTra(currencyType);
    // With no icon to fly, the amount is credited at once, so the player does not lose it.
    if (!icon) {
        if (DataContral::Player) DataContral::CurrentWorld().SetCurrency(currencyType, num);
        return;
    }
    const gc::Vec3 to = CounterPoint(target, icon);
    gc::Ref<gc::Node> iconRef = icon, targetRef = target;
    auto seq = gc::Tweens::Sequence();
    seq.SetTarget(icon);
    seq.Append(gc::Tweens::LocalMove(icon, to, kLandTime).SetEase(gc::Ease::InQuart));
    seq.Join(gc::Tweens::Scale(icon, 0.4f, kLandTime).SetEase(gc::Ease::InQuart));
    // Unlike a burst, the credit waits for the landing, so the counter changes just as it is
    // punched. An elasticity of 0 is used here against 1 for a burst.
    seq.OnComplete([iconRef, targetRef, currencyType, num] {
        Land(targetRef.Get(), 0);
        if (DataContral::Player) DataContral::CurrentWorld().SetCurrency(currencyType, num);
        if (iconRef) Pool_OBJ::RemoveResources(iconRef.Get());
    });
}

// Shows a pooled "$" label at a screen point inside the bar. It is placed and filled before it is
// activated, so no old text or position shows.
void MainPanel::ShowTip(gc::Vec3 pos, float num) {
    gc::Node* tip = Pool_OBJ::GetResources("UITip", CurrencyTra.Get());
    if (!tip) return;
    tip->SetLocalScale({1, 1});
    tip->SetLocalPosition(BarLocal(pos));
    if (auto* text = FindIn<gc::Text>(tip, "Tip/Text")) text->SetText("$ " + SceneExtension::ToNumString(num, 0));
    tip->SetActive(true);
}

void MainPanel::StartGame() {
    // Hides the bottom bar and the currency bar, which the fight does not use.
    if (BottomRootTra) BottomRootTra->SetActive(false);
    HideCurrency(false);
    // In a fight the cog goes to the top right corner, clear of the board's top row (which lies
    // under the workshop's button row) and of the HUD below the coin counter.
    if (SettingBtn)
        if (auto* rect = SettingBtn->node()->Get<gc::RectTransform>()) rect->SetAnchoredPosition({420.0f, 173.0f});
    // The sign-in calendar and the shop belong to the workshop; the fight's HUD takes their corner.
    for (gc::Button* b : {SignBtn.Get(), ShopBtn.Get()})
        if (b) b->node()->SetActive(false);
}

// Hides everything under "Root" but not the currency bar, which is its sibling; ShowOther reverses
// this.
void MainPanel::HideOther() {
    if (RootTra) RootTra->SetActive(false);
}

void MainPanel::ShowOther() {
    if (RootTra) RootTra->SetActive(true);
}

void MainPanel::DebugCoin() {
    // Does nothing unless the debug flag is set, even if some button still calls it.
    if (DataContral::IsDebug && DataContral::Player) DataContral::CurrentWorld().SetCurrency(CurrencyType::Coin, 1000000);
}

void MainPanel::DebugDiamond() {
    if (DataContral::IsDebug && DataContral::Player) DataContral::CurrentWorld().SetCurrency(CurrencyType::Diamond, 1000);
}

void MainPanel::SignBtnCB() {
    if (!UIRoot::Inst) return;
    // Without saved game data the calendar opens as on the first day; CycleDay turns the day count
    // into a day of the calendar.
    const int days = DataContral::gameData ? DataContral::gameData->GameDays : 1;
    SignPanel* sign = UIRoot::Inst->Add<SignPanel>();
    sign->Init(SignPanel::CycleDay(days));
}

void MainPanel::ShopBtnCB() {
    // The shop opens as a page of the bottom bar, the same way Init opens the level page, rather
    // than as a panel added to UIRoot.
    if (Bottom) Bottom->BtnClick<ShopPanel>();
}

void MainPanel::SettingBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Add<SettingPanel>();
}
