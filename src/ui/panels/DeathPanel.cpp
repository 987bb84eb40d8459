/*
 * Brings every way out of the revival offer together in CloseBtnCB, which gives the battle its
 * answer. The Init without arguments wires the buttons, and the one with a callback stores it and
 * starts ICountdown. A watched video sets Result before closing; the other ways leave it false.
 */
#include "ui/panels/DeathPanel.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "services/ADPlacements.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/ADButton.h"

#include <string>

void DeathPanel::Awake() {
    RootTra = node()->Find("View/Root");
    FreePowerBtn = FindIn<gc::Button>(node(), "View/Root/FreePower");
    TimeTmp = FindIn<gc::Text>(node(), "View/Root/Time");
    ValueImg = FindIn<gc::Image>(node(), "View/Root/Value");
    CloseBtn = FindIn<gc::Button>(node(), "View/Root/Close");
}

void DeathPanel::Init() {
    BasePanel::Init();
    if (FreePowerBtn) FreePowerBtn->AddListener([this] { FreePowerBtnCB(); });
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
}

void DeathPanel::Init(std::function<void(bool)> cb) {
    FinishCB = std::move(cb);
    countdown_ = StartCoroutine(ICountdown());
}

gc::Routine DeathPanel::ICountdown() {
    shown_ = kCountdown;
    if (TimeTmp) TimeTmp->SetText(std::to_string(shown_));
    if (ValueImg) {
        ValueImg->SetFillAmount(1);
        gc::Image* image = ValueImg.Get();
        fill_ = gc::Tweens::To([image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); }, 0,
                               static_cast<float>(kCountdown))
                    .SetEase(gc::Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(node());
    }
    for (int i = 0; i < kCountdown; ++i) {
        // The wait is in real seconds, so the count goes on while the game is paused.
        co_await gc::WaitReal{1};
        --shown_;
        if (TimeTmp) TimeTmp->SetText(std::to_string(shown_));
    }
    // The handle is cleared first so that CloseBtnCB, through StopCountdown, does not try to stop
    // the routine it is being called from.
    countdown_ = {};
    CloseBtnCB();
}

void DeathPanel::StopCountdown() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
}

void DeathPanel::FreePowerBtnCB() {
    // Without this the countdown could run out during the video and answer false before its result
    // arrives.
    StopCountdown();
    const gc::Ref<DeathPanel> self = this;
    const auto answer = [self](bool t) {
        if (!self) return;
        if (t) self->Result = true;
        self->CloseBtnCB();
    };
    ADButton::Ask(FreePowerBtn.Get(), ADPlacements::Rebirth, answer);
}

void DeathPanel::CloseBtnCB() {
    if (closed_) return;
    closed_ = true;
    fill_.Kill();
    StopCountdown();
    // The callback is moved into a local, so it stays alive through its own call whatever happens
    // to the panel meanwhile.
    const auto cb = std::move(FinishCB);
    FinishCB = nullptr;
    if (cb) cb(Result);
    if (UIRoot::Inst) UIRoot::Inst->Close<DeathPanel>();
}
