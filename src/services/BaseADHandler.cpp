/*
 * Holds the pending callback for each kind of ad and delivers its result once. A Show call stores
 * the callback and event name, and the matching CB method later restores the time scale and passes
 * the result on.
 */
#include "services/BaseADHandler.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "platform/Time.h"

void BaseADHandler::Awake() {
    inst = this;
    RewardEvtName.clear();
    InterstitialEvtName.clear();
    ClickRewardAD = false;
    ClickInterstitialAD = false;
}

void BaseADHandler::OnDestroy() {
    // A handler that woke later has taken over inst and must keep it.
    if (inst.Get() == this) inst.Reset();
}

void BaseADHandler::ShowVideo(const std::string& evtName, std::function<void(bool)> cb) {
    VideoCB = std::move(cb);
    RewardEvtName = evtName;
    ClickRewardAD = false;
}

void BaseADHandler::ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) {
    InterstitialCB = std::move(cb);
    InterstitialEvtName = evtName;
    ClickInterstitialAD = false;
}

bool BaseADHandler::ConnectionState() const {
    gc::Log::Info("ad network: reachable");
    return true;
}

void BaseADHandler::ShowADCB(bool isReward) {
    gc::Time::SetTimeScale(DataContral::TimeScale);
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    if (!VideoCB) return;
    // Moved out and cleared before the call, so a callback that requests another video does not
    // have its new callback wiped.
    auto cb = std::move(VideoCB);
    VideoCB = nullptr;
    cb(isReward);
}

void BaseADHandler::ShowInterstitialADCB(bool isReward) {
    gc::Time::SetTimeScale(1);
    if (!InterstitialCB) return;
    auto cb = std::move(InterstitialCB);
    InterstitialCB = nullptr;
    cb(isReward);
}
