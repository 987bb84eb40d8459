/*
 * Runs the loading screen in two phases that share one label. Until Show is called, Update steps
 * the "LOADING" dots; afterwards showing_ stops them, and a tween drives both the label and the
 * bar through SetProgress. A separate timed sequence ends the screen and then runs the caller's
 * callback.
 */
#include "ui/panels/LoadPanel.h"

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "services/TapTapControl.h"
#include "ui/framework/UIRoot.h"

#include <algorithm>
#include <string>

void LoadPanel::Awake() {
    text = ChildAt<gc::Text>("Root/Text");
    Progress = ChildAt<gc::Slider>("Root/Progress");
    ResetBtn = ChildAt<gc::Button>("Root/ResetBtn");
    if (ResetBtn) {
        ResetBtn->node()->SetActive(false);
        ResetBtn->AddListener([this] { ResetData(); });
    }
    // Writes the first label at once instead of after the first interval.
    Change();
}

void LoadPanel::Init() {
    BasePanel::Init();
    SetCurrentSortLayer(1000);
}

void LoadPanel::Update() {
    // Without this return the dots would overwrite the percentage.
    if (showing_) return;
    // Unscaled time keeps the dots moving even when the game's time scale is 0.
    sinceChange_ += gc::Time::unscaledDeltaTime();
    if (sinceChange_ < kDotsInterval) return;
    sinceChange_ = 0;
    Change();
}

void LoadPanel::Change() {
    static const char* const kSteps[4] = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    if (text) text->SetText(kSteps[num % 4]);
    ++num;
}

void LoadPanel::SetProgress(float v) {
    value = v;
    // The cast cuts off the fraction, so 0.999 still reads "99%" and only a full 1 reads "100%".
    if (text) text->SetText(std::to_string(static_cast<int>(v * 100)) + "%");
    if (Progress) Progress->SetValue(v, false);
}

void LoadPanel::Show(float time, std::function<void()> cb) {
    showing_ = true;
    SetProgress(0);
    // The bar is full 0.05 s before the panel closes: Show(2, cb) fills it in 1.95 s. For times
    // under 0.05 s the duration is held at 0 rather than going negative.
    gc::Tweens::To([this] { return value; }, [this](float v) { SetProgress(v); }, 1, std::max(0.0f, time - 0.05f))
        .SetEase(gc::Ease::Linear)
        .SetTarget(this);
    gc::Tweens::Sequence().SetTarget(this).AppendInterval(std::max(0.0f, time)).AppendCallback([cb] {
        const auto done = cb; // the sequence that holds cb ends with the panel
        // The panel closes before the callback runs, so whatever the callback opens does not meet
        // this screen.
        if (UIRoot::Inst) UIRoot::Inst->Close<LoadPanel>();
        if (done) done();
    });
}

void LoadPanel::ResetData() {
    if (TapTapControl::Inst) TapTapControl::Inst->Login();
    if (ResetBtn) ResetBtn->node()->SetActive(false);
}

void LoadPanel::ShowResetBtn() {
    if (ResetBtn) ResetBtn->node()->SetActive(true);
}
