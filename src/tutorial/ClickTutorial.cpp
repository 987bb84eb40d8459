/*
 * Ties one widget to the tutorial panel for the length of a step. Begin looks the widget up,
 * points the panel at it and optionally listens for an event; a click or that event sets isFinish,
 * and End undoes the panel setup and the listener. The panel's callbacks and the listener hold a
 * raw pointer to the step, so they must not outlive it.
 */
#include "tutorial/ClickTutorial.h"

#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/UiPoints.h"
#include "tutorial/TutorialPanel.h"

namespace {

// Adding and removing each build a new callback; the shared key, the step and 0, is what
// identifies them as the same listener.
EvtCallback FinishOn(ClickTutorial* step) {
    return EvtCallback::Keyed(step, 0, [step](const EvtParam&) { step->isFinish = true; });
}

} // namespace

ClickTutorial::ClickTutorial(TutorialPanel* panel, bool isUI, gc::Vec3, TargetFn getTargetTra,
                             std::function<void()> onComplete, bool)
    : BaseTutorial(panel), GetTargetTra(std::move(getTargetTra)), OnComplete(std::move(onComplete)), IsUI(isUI),
      evt(Events::None), IsRotate(false), Offset{} {}

ClickTutorial::ClickTutorial(TutorialPanel* panel, bool isUI, gc::Vec3 offset, TargetFn getTargetTra, Events evt,
                             std::function<void()> onComplete, bool rotate)
    : BaseTutorial(panel), GetTargetTra(std::move(getTargetTra)), OnComplete(std::move(onComplete)), IsUI(isUI),
      evt(evt), IsRotate(rotate), Offset(offset) {}

// A step can be destroyed without End, and a listener left behind would write to a dead step.
ClickTutorial::~ClickTutorial() { StopListening(); }

// ClickTarget is also empty before Begin, so the answer means something only after it.
bool ClickTutorial::IsFinish() const { return isFinish || !ClickTarget; }

gc::Vec2 ClickTutorial::FocusPoint() const {
    const gc::Node* target = ClickTarget.Get();
    if (!target) return {};
    if (!IsUI) return gc::UiPoints::WorldToScreen(target->Position());
    const auto* rect = target->Get<gc::RectTransform>();
    // A zero offset means the rectangle's centre, which need not be the node's local origin.
    // Offset.z is not used.
    if (rect && Offset.x == 0 && Offset.y == 0) return rect->ScreenCenter();
    return gc::UiPoints::LocalToScreen(*target, {Offset.x, Offset.y});
}

void ClickTutorial::Begin() {
    ClickTarget = GetTargetTra ? GetTargetTra() : nullptr;
    // Nothing has been set on the panel yet, and the empty target makes IsFinish true.
    if (!ClickTarget) {
        gc::Log::Warning("tutorial click step: its widget is not there; the step is passed over");
        return;
    }
    panel->FocusTo(FocusPoint());
    panel->SetTarget(IsUI, IsRotate, ClickTarget.Get(), [this] { isFinish = true; });
    panel->SetUpdataCB([this] {
        // Without the check a vanished widget would send the ring to the zero point that
        // FocusPoint returns.
        if (ClickTarget) panel->MoveFocus(FocusPoint());
    });
    if (evt != Events::None) {
        EvtDispatcher::AddListener(evt, FinishOn(this));
        listening_ = true;
    }
}

void ClickTutorial::End() {
    StopListening();
    panel->HideInfoScrollBanner();
    panel->SetUpdataCB(nullptr);
    panel->RevokeTarget(IsUI);
    // Runs on each End, so OnComplete must bear being called twice.
    if (OnComplete) OnComplete();
}

void ClickTutorial::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(evt, FinishOn(this));
}
