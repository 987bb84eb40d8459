/*
 * Drives the fight screen: coins, kills, car health, level progress, the power bar and the two
 * timed boosts. Awake finds the widgets, Init wires them and sets the starting values, and Update
 * then counts the boosts down and drains or refills the power. The speed-up's time is kept in the
 * world model, while the free power's time, the power and the coins belong to the panel. Coins won
 * in the fight arrive as flying icons that reach SetCoin when they land, or go there directly when
 * no icon can be shown.
 */
#include "ui/panels/FightPanel.h"

#include "battle/GameControl.h"
#include "board/GearControl.h"
#include "core/Const.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/SceneExtension.h"
#include "fx/AudioControl.h"
#include "fx/Pool_OBJ.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/UIParticles.h"
#include "progression/PlayerModel.h"
#include "services/ADPlacements.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/ADButton.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/LevelProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr gc::Color kPowerFlash{248 / 255.0f, 72 / 255.0f, 94 / 255.0f, 1};

// A flying fight-coin icon from the scene's pool; the workshop's bar takes the same pooled icon for
// its own currencies, so the picture is set on every take.
gc::Node* TakeCoinIcon(gc::Node* parent) {
    gc::Node* icon = Pool_OBJ::GetResources("CurrencyIcon", parent);
    if (icon)
        if (auto* image = icon->Get<gc::Image>()) image->SetSpritePath("UI/Icon/FightCoin");
    return icon;
}

void SetShown(const gc::Ref<gc::Node>& n, bool shown) {
    if (n) n->SetActive(shown);
}

void SetText(const gc::Ref<gc::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

// A countdown label refreshed every frame: GetTimeStr shows whole seconds, so the text is made
// again only when the whole seconds shown (kept in shown) change.
bool SecondsChanged(float seconds, long long& shown) {
    // Times are rounded to the nearest second and negative ones count as 0: 2.6 gives 3 and 2.4
    // gives 2, so the text is rebuilt between those two.
    const long long whole = std::llround(std::max(0.0f, seconds));
    if (whole == shown) return false;
    shown = whole;
    return true;
}

bool BoardEdited() { return GearControl::Inst && GearControl::Inst->IsEdit(); }

} // namespace

void FightPanel::Awake() {
    gc::Node* n = node();
    RootTra = n->Find("View/Root");
    CurrencyNumTmp = FindIn<gc::Text>(n, "View/Root/CurrencyNum");
    ProgressSld = FindIn<gc::Slider>(n, "View/Root/Progress");
    NodeInfoTmp = FindIn<gc::Text>(n, "View/Root/NodeInfo");
    Group_IconTra = n->Find("View/Root/Progress/Group_Icon");
    IconItemTra = n->Find("View/Root/Progress/Group_Icon/IconItem");
    OtherTra = n->Find("View/Root/Other");
    AccelerateBuffTra = n->Find("View/Root/Other/AccelerateBuff");
    AccelerateBuffBtn = FindIn<gc::Button>(n, "View/Root/Other/AccelerateBuff/AccelerateBuff");
    AccelerateShowTra = n->Find("View/Root/Other/AccelerateBuff/AccelerateShow");
    AccelerateTimeTmp = FindIn<gc::Text>(n, "View/Root/Other/AccelerateBuff/AccelerateShow/AccelerateTime");
    HPProgressSld = FindIn<gc::Slider>(n, "View/Root/Other/HPProgress");
    HPScaleTmp = FindIn<gc::Text>(n, "View/Root/Other/HPProgress/HPScale");
    PowerProgressSld = FindIn<gc::Slider>(n, "View/Root/Other/PowerProgress");
    FillImg = FindIn<gc::Image>(n, "View/Root/Other/PowerProgress/Bg/FillArea/Fill");
    PowerEffect = FindIn<gc::UIParticles>(n, "View/Root/Other/PowerProgress/Handle/Energy_Normal_End_02/Ball");
    PowerFireEffect = FindIn<gc::UIParticles>(n, "View/Root/Other/PowerProgress/Energy_Infinite/Fire");
    AccelerateBtn = FindIn<gc::Button>(n, "View/Root/Other/Accelerate");
    PowerShow2Tra = n->Find("View/Root/Other/Accelerate/PowerBuffShow");
    PowerTime2Tmp = FindIn<gc::Text>(n, "View/Root/Other/Accelerate/PowerBuffShow/PowerTime2");
    PowerBuffTra = n->Find("View/Root/Other/PowerBuff");
    PowerBtn = FindIn<gc::Button>(n, "View/Root/Other/PowerBuff/PowerBuff");
    PowerShowTra = n->Find("View/Root/Other/PowerBuff/PowerShow");
    PowerTimeTmp = FindIn<gc::Text>(n, "View/Root/Other/PowerBuff/PowerShow/PowerTime");
    KillNumTmp = FindIn<gc::Text>(n, "View/Root/Other/Kill/KillNum");
    MaskTra = n->Find("View/Root/Mask");
    SetShown(MaskTra, false);
    SetShown(PowerShow2Tra, false);
}

void FightPanel::Init() {
    BasePanel::Init();
    if (AccelerateBuffBtn) AccelerateBuffBtn->AddListener([this] { AccelerateBuffBtnCB(); });
    if (PowerBtn) PowerBtn->AddListener([this] { PowerBtnCB(); });
    // The pedal needs both the press and the release, so it uses the HoldButton on its node
    // instead of a click listener.
    if (auto* hold = AccelerateBtn ? AccelerateBtn->node()->Get<HoldButton>() : nullptr) {
        hold->OnDown = [this] { OnAccelerateBtnDown(); };
        hold->OnUp = [this] { OnOnAccelerateBtnUp(); };
    }
    // This adds to Coin and also writes the label and tells the listeners of the coin event.
    SetCoin(kStartCoin);
    RefreshAccelerate();
    // Passing true forces the button, the time labels' nodes and the fire effect into line with
    // PowerTime from the start.
    RefreshPowerBuffState(true);
    InitLevel();
    ResetKillNum(KillNum);
}

// Runs the speed-up first, then the free power, then the pedal. The order matters for the last
// two: a free power that ends in this frame already lets the held pedal drain the bar in the same
// frame.
void FightPanel::Update() {
    if (!DataContral::Player) return;
    const float dt = gc::Time::deltaTime();
    WorldModel& world = DataContral::CurrentWorld();
    if (world.AccelerateTime() > 0) {
        world.SetAccelerateTime(world.AccelerateTime() - dt);
        if (world.AccelerateTime() <= 0) {
            world.SetAccelerateTime(0);
            // The game speed is put back once, in the frame in which the time runs out, because
            // later frames do not enter the outer block.
            GameControl::SetTime(1);
        }
    }
    RefreshAccelerate();
    // The free power's time stands still while the board is being edited, so the player does not
    // lose it there.
    if (PowerTime > 0 && !BoardEdited()) {
        PowerTime -= dt;
        if (PowerTime <= 0) {
            PowerTime = 0;
            RefreshPowerBuffState(true);
        }
        RefreshPowerBuffState(false);
    }
    // During free power a held pedal costs nothing, since this block is skipped.
    if (IsAccelerateBtnDown && PowerTime <= 0) {
        PowerValue -= dt * Const::PowerUseSpeed;
        if (PowerValue < 0) {
            PowerValue = 0;
            // An empty bar releases the pedal in code even if the finger is still down. From the
            // next frame the power refills, and the boost returns when OnDown fires again.
            OnOnAccelerateBtnUp();
            if (gc::Node* offer = PowerBuffTra.Get()) {
                // A running punch is finished before the next one starts, so the offer does not
                // begin from a half-scaled size.
                gc::Tweens::Complete(offer);
                gc::Tweens::PunchScale(offer, {0.1f, 0.1f}, 0.5f, 1, 1).SetLoops(5);
            }
        }
        RefreshPower();
        // Leaving here keeps the refill below from working against the drain in the same frame.
        return;
    }
    if (PowerValue < Const::MaxPower && !BoardEdited()) AddPower(dt * Const::PowerAddSpeed, false);
}

void FightPanel::InitLevel() {
    if (!DataContral::Player) return;
    HouseList = LevelProgress::InitLevel(Group_IconTra.Get(), IconItemTra.Get(), DataContral::CurrentLevelModel().Area);
    RefreshLevel();
}

void FightPanel::RefreshLevel() {
    GameControl* game = GameControl::Inst.Get();
    if (!game || !DataContral::Player) return;
    const int n = static_cast<int>(DataContral::CurrentLevelModel().Area.size());
    // With 5 buildings and a HouseIndex of 2, the progress is 2 and the last argument is 3. Once
    // all 5 are passed, that argument stays at 5 and does not point past the end.
    const int h = std::clamp(game->HouseIndex, 0, std::max(n, 0));
    LevelProgress::Refresh(ProgressSld.Get(), HouseList, NodeInfoTmp.Get(), h, n, std::min(h + 1, n));
}

void FightPanel::RefreshCarHP(float hp, float fullHp) {
    // A full health of 0 or less gives an empty bar instead of a division by zero. The label cuts
    // fractions off, so 57.9 reads 57.
    if (HPProgressSld) HPProgressSld->SetValue(fullHp > 0 ? hp / fullHp : 0, false);
    SetText(HPScaleTmp, std::to_string(static_cast<long long>(hp)) + "/" + std::to_string(static_cast<long long>(fullHp)));
}

void FightPanel::ResetKillNum(int num) {
    KillNum = num;
    SetText(KillNumTmp, std::to_string(KillNum));
}

void FightPanel::AddKillNum(int delta) { ResetKillNum(KillNum + delta); }

// Adds value to the coins, despite its name: 50 coins and a value of -20 leave 30. The event goes
// out after Coin has changed, so its listeners read the new amount.
void FightPanel::SetCoin(int value) {
    Coin += value;
    SetText(CurrencyNumTmp, std::to_string(Coin));
    EvtDispatcher::Trigger(Events::OnFightCoinChange);
}

void FightPanel::AddPower(float value, bool showWhite) {
    // The cap means a gain can be partly lost: 5 added when 2 below the maximum raises the power
    // by 2.
    PowerValue = std::min(PowerValue + value, Const::MaxPower);
    RefreshPower();
    if (!showWhite || !FillImg) return;
    // A new flash replaces the one still running, so two tweens do not fight over the colour.
    ShowWhiteTweener.Kill();
    gc::Image* fill = FillImg.Get();
    fill->SetColor(kPowerFlash);
    // The fill goes to white and back in 0.1 s each. The second half is stored in the same handle,
    // so the Kill above can stop either half.
    ShowWhiteTweener = gc::Tweens::ColorTo(fill, {1, 1, 1, 1}, 0.1f).SetEase(gc::Ease::Linear).OnComplete([this] {
        if (FillImg) ShowWhiteTweener = gc::Tweens::ColorTo(FillImg.Get(), kPowerFlash, 0.1f).SetEase(gc::Ease::Linear);
    });
}

void FightPanel::RefreshPower() {
    // PowerValue is kept off the bar during free power, because RefreshPowerBuffState has sent the
    // bar to full for that time.
    if (PowerTime <= 0 && PowerProgressSld) PowerProgressSld->SetValue(PowerValue / Const::MaxPower, false);
}

void FightPanel::RefreshAccelerate() {
    if (!DataContral::Player) return;
    const float left = DataContral::CurrentWorld().AccelerateTime();
    if (SecondsChanged(left, accelerateShown_)) SetText(AccelerateTimeTmp, SceneExtension::GetTimeStr(left));
    // The offer button and the remaining time take turns: exactly one of them is meant to be
    // shown, depending on whether time is left.
    if (AccelerateBuffBtn) AccelerateBuffBtn->node()->SetActive(left <= 0);
    SetShown(AccelerateShowTra, left > 0);
}

// Update calls this with false each frame of free power just to renew the time labels. True is for
// the start and the end, when the nodes, the effect and the bar have to switch as well.
void FightPanel::RefreshPowerBuffState(bool isChange) {
    if (SecondsChanged(PowerTime, powerShown_)) {
        const std::string left = SceneExtension::GetTimeStr(PowerTime);
        SetText(PowerTimeTmp, left);
        SetText(PowerTime2Tmp, left);
    }
    if (!isChange) return;
    const bool on = PowerTime > 0;
    if (PowerBtn) PowerBtn->node()->SetActive(!on);
    SetShown(PowerShowTra, on);
    SetShown(PowerShow2Tra, on);
    if (PowerFireEffect) {
        if (on)
            PowerFireEffect->Play();
        else
            PowerFireEffect->Stop();
    }
    if (on && PowerProgressSld) {
        gc::Slider* bar = PowerProgressSld.Get();
        // The bar slides to full in 0.2 s. The RefreshPower call below does not disturb it, since
        // it writes nothing while PowerTime is above 0.
        gc::Tweens::To([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v, false); }, 1, 0.2f)
            .SetTarget(node());
    }
    RefreshPower();
}

void FightPanel::AccelerateBuffBtnCB() {
    const gc::Ref<FightPanel> self = this;
    ADButton::Ask(AccelerateBuffBtn.Get(), ADPlacements::Accelerate, [self](bool t) {
        // The panel is checked last and just for the display: the boost belongs to the world, so a
        // watched video counts even if the panel has closed.
        if (!t || !DataContral::Player) return;
        // The time is set and not added to, so each video gives kAccelerateSeconds from now.
        DataContral::CurrentWorld().SetAccelerateTime(kAccelerateSeconds);
        GameControl::SetTime(Const::AccelerateScale);
        if (self) self->RefreshAccelerate();
    });
}

void FightPanel::PowerBtnCB() {
    const gc::Ref<FightPanel> self = this;
    ADButton::Ask(PowerBtn.Get(), ADPlacements::Power, [self](bool t) {
        // Here the panel must still exist, because it holds the free power's time itself.
        if (!t || !self) return;
        self->PowerTime = kFreePowerSeconds;
        // Filling the power as well means the bar is still full when the free time ends, and
        // normal draining starts from there.
        self->PowerValue = Const::MaxPower;
        self->RefreshPowerBuffState(true);
    });
}

void FightPanel::OnAccelerateBtnDown() {
    IsAccelerateBtnDown = true;
    // Press and release write to the same buff key, 2 here and 0 in OnOnAccelerateBtnUp, so a
    // release takes back exactly this boost.
    if (GearControl::Inst) GearControl::Inst->SetSpeedBuff(Const::AccelerateBtnBuff, 2);
    if (AccelerateBtn) gc::Tweens::Scale(AccelerateBtn->node(), 1.3f, 0.25f);
    if (auto* image = PowerShow2Tra ? PowerShow2Tra->Get<gc::Image>() : nullptr) image->SetColor({0.5f, 0.5f, 0.5f, 1});
    if (PowerTime <= 0 && PowerEffect) PowerEffect->Play();
}

// Both the HoldButton and Update on an empty bar call this, so it can run twice for one press. It
// sets fixed values, which makes the second run end in the same state.
void FightPanel::OnOnAccelerateBtnUp() {
    IsAccelerateBtnDown = false;
    if (GearControl::Inst) GearControl::Inst->SetSpeedBuff(Const::AccelerateBtnBuff, 0);
    if (PowerEffect) PowerEffect->Stop();
    // The button's resting scale is 1.5 and its pressed scale is 1.3, so it shrinks under the
    // finger.
    if (AccelerateBtn) gc::Tweens::Scale(AccelerateBtn->node(), 1.5f, 0.25f);
    if (auto* image = PowerShow2Tra ? PowerShow2Tra->Get<gc::Image>() : nullptr) image->SetColor({1, 1, 1, 1});
}

gc::Vec3 FightPanel::ToRoot(gc::Vec2 screen) const {
    const gc::Vec2 p = UIRoot::Inst ? UIRoot::Inst->ScreenToUIPos(screen) : gc::Vec2{};
    return {p.x, p.y, 0};
}

// Flies an icon to the coin counter and adds credit on arrival. The target is worked out once, at
// the call, so the icon does not follow a counter that moves later.
void FightPanel::Land(gc::Node* icon, float delay, int credit) {
    const gc::Vec3 target =
        CurrencyNumTmp ? ToRoot(CurrencyNumTmp->node()->Get<gc::RectTransform>()->ScreenCenter()) : gc::Vec3{};
    const gc::Ref<FightPanel> self = this;
    const gc::Ref<gc::Node> ref = icon;
    gc::Tweens::LocalMove(icon, target, 0.5f).SetEase(gc::Ease::InQuart).SetDelay(delay);
    // The move and the shrink share delay and length, so the end of the shrink is also the
    // arrival. The icon goes back to the pool even when the panel has gone; the counter and the
    // coins are touched just while it exists.
    gc::Tweens::Scale(icon, 0.4f, 0.5f).SetEase(gc::Ease::InQuart).SetDelay(delay).OnComplete([self, ref, credit] {
        if (ref) Pool_OBJ::RemoveResources(ref.Get());
        if (!self) return;
        if (self->CurrencyNumTmp) {
            gc::Node* counter = self->CurrencyNumTmp->node();
            gc::Tweens::Complete(counter);
            // The scale is reset so that quick arrivals one after another cannot leave the counter
            // enlarged.
            counter->SetLocalScale({1, 1});
            gc::Tweens::PunchScale(counter, {0.2f, 0.2f}, 0.3f, 1, 0);
        }
        if (credit != 0) self->SetCoin(credit);
    });
}

void FightPanel::ShowOneCurrency(gc::Vec3 pos, float num) {
    gc::Node* icon = RootTra ? TakeCoinIcon(RootTra.Get()) : nullptr;
    if (!icon || !UIRoot::Inst) {
        // With no icon to carry them, the coins are added at once. Both ways cut the fraction off:
        // 7.9 adds 7.
        SetCoin(static_cast<int>(num));
        return;
    }
    icon->SetLocalScale({1, 1});
    icon->SetLocalPosition(UIRoot::Inst->GetUIPos(pos));
    Land(icon, 0, static_cast<int>(num));
}

void FightPanel::ShowManyCurrency(gc::Vec3 pos, float num, int count) {
    AudioControl::ShowSFX("有货币飞效果的地方就播", 2);
    if (!RootTra || !UIRoot::Inst || count <= 0) {
        SetCoin(static_cast<int>(num));
        return;
    }
    const gc::Vec3 from = UIRoot::Inst->GetUIPos(pos);
    int made = 0;
    for (int i = 0; i < count; ++i) {
        gc::Node* icon = TakeCoinIcon(RootTra.Get());
        if (!icon) break;
        ++made;
        icon->SetLocalScale({1, 1});
        icon->SetLocalPosition(from);
        // A burst around the start, then the flight; the last icon credits the whole amount.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // The icons spread on a circle with a radius of 160: with a count of 4 they sit at 0, 90,
        // 180 and 270 degrees around the start.
        const gc::Vec3 spread{from.x + 160 * std::cos(angle), from.y + 160 * std::sin(angle), 0};
        gc::Tweens::LocalMove(icon, spread, 0.3f).SetEase(gc::Ease::OutQuad);
        // The flight begins when the 0.3 s burst is over, so the two moves do not overlap. With a
        // count of 4 the delays are 0.30, 0.34, 0.38 and 0.42 s, and the credit lands 0.92 s after
        // the start.
        Land(icon, 0.3f + 0.04f * static_cast<float>(i), i == count - 1 ? static_cast<int>(num) : 0);
    }
    // A break leaves the loop before the last index gets an icon, so no flying icon carries the
    // amount and adding it here cannot pay twice.
    if (made < count) SetCoin(static_cast<int>(num)); // the pool ran out: credit at once
}

// The result is null when there is no UI root, so callers must check it.
FightPanel* FightPanel::Current() { return UIRoot::Inst ? UIRoot::Inst->Get<FightPanel>() : nullptr; }
