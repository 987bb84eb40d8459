/*
 * Keeps a rewarded-video button in step with what SDKManager reports and passes the request for a
 * video on. OnEnable, Start and the event handler go through ChackBtnState, so the button and its
 * two child nodes change together. Awake has to fill the references first; a part that was not
 * found is skipped.
 */
#include "ui/widgets/ADButton.h"

#include "platform/Button.h"
#include "platform/Node.h"
#include "services/SDKManager.h"

void ADButton::Awake() {
    Btn = node()->Get<gc::Button>();
    Active = node()->Find("Active");
    UnActive = node()->Find("UnActive");
}

void ADButton::OnEnable() { ChackBtnState(); }

void ADButton::Start() {
    ChackBtnState();
    EvtDispatcher::AddListener(Events::OnRewardADStateChange, EvtCallback::Bind(this, &ADButton::OnStateChange));
    listening_ = true;
}

void ADButton::OnDestroy() {
    // An object can be destroyed before its Start has run, so the listener is removed only if it
    // was added.
    if (listening_)
        EvtDispatcher::RemoveListener(Events::OnRewardADStateChange, EvtCallback::Bind(this, &ADButton::OnStateChange));
}

void ADButton::ChackBtnState() {
    const bool ready = SDKManager::IsRewardADReady();
    if (Btn) Btn->SetInteractable(ready);
    if (Active) Active->SetActive(ready);
    if (UnActive) UnActive->SetActive(!ready);
}

void ADButton::ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb) {
    if (Btn) Btn->SetInteractable(false);
    SDKManager::ShowRewardAD(evtName, [cb = std::move(cb)](bool t) {
        if (cb) cb(t);
    });
}

void ADButton::Ask(gc::Button* button, const std::string& evtName, std::function<void(bool)> cb) {
    if (auto* offer = button ? button->node()->Get<ADButton>() : nullptr)
        offer->ShowRewardAD(evtName, std::move(cb));
    else
        SDKManager::ShowRewardAD(evtName, std::move(cb));
}
