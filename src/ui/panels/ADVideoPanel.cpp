/*
 * Counts a video down: Play stores the callback and the time, Update drains it, and Finish closes
 * the panel and reports the outcome.
 */
#include "ui/panels/ADVideoPanel.h"

#include "platform/Button.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"

#include <cmath>

void ADVideoPanel::Awake() {
    TimeTmp = FindIn<gc::Text>(node(), "Root/Time");
    CloseBtn = FindIn<gc::Button>(node(), "Root/CloseBtn");
}

void ADVideoPanel::Init() {
    SetCurrentSortLayer(kSortOrder);
    BasePanel::Init();
    if (CloseBtn) CloseBtn->AddListener([this] { CloseBtnCB(); });
}

void ADVideoPanel::Play(float seconds, std::function<void(bool)> onEnd) {
    onEnd_ = std::move(onEnd);
    left_ = seconds;
    ShowTime();
}

void ADVideoPanel::Update() {
    if (!onEnd_) return;
    left_ -= gc::Time::unscaledDeltaTime();
    if (left_ <= 0) {
        Finish(true);
        return;
    }
    ShowTime();
}

void ADVideoPanel::ShowTime() {
    // Rounded up, so 4.2 seconds left reads 5 and 0 shows only once the time is up.
    if (TimeTmp) TimeTmp->SetText(std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.0f)))) + " 秒");
}

void ADVideoPanel::Finish(bool watched) {
    if (!onEnd_) return;
    // Taken out of the member first, since Close destroys the panel; the emptied member makes a
    // second Finish return at once.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (UIRoot::Inst) UIRoot::Inst->Close<ADVideoPanel>();
    onEnd(watched);
}
