/*
 * Waits for one game event: Begin shows the banner, runs the start action and listens; the event
 * sets isFinish, and End hides the banner, runs the end action and stops listening.
 */
#include "tutorial/CustomTutorial.h"

#include "core/EvtDispatcher.h"
#include "tutorial/TutorialPanel.h"

namespace {

EvtCallback FinishOn(CustomTutorial* step) {
    return EvtCallback::Keyed(step, 0, [step](const EvtParam&) { step->isFinish = true; });
}

} // namespace

CustomTutorial::CustomTutorial(TutorialPanel* panel, Events evt, std::function<void()> startCB,
                               std::function<void()> endCB, std::string showInfo)
    : BaseTutorial(panel), evt(evt), StartCB(std::move(startCB)), EndCB(std::move(endCB)), ShowInfo(std::move(showInfo)) {}

// Covers a step destroyed before its End, whose listener would otherwise keep a dead pointer.
CustomTutorial::~CustomTutorial() { StopListening(); }

void CustomTutorial::Begin() {
    if (!ShowInfo.empty()) panel->ShowInfoScrollBanner(ShowInfo, true);
    if (StartCB) StartCB();
    // Added after StartCB, so an event raised by the start action itself does not finish the step.
    EvtDispatcher::AddListener(evt, FinishOn(this));
    listening_ = true;
}

void CustomTutorial::End() {
    panel->HideInfoScrollBanner();
    if (EndCB) EndCB();
    StopListening();
}

void CustomTutorial::StopListening() {
    // Makes a second End, or the destructor after End, skip the removal.
    if (!listening_) return;
    listening_ = false;
    EvtDispatcher::RemoveListener(evt, FinishOn(this));
}
