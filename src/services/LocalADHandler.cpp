/*
 * Plays the part of a video service: Init starts it unless the mode is "fail", and ShowVideo
 * freezes the game and ends in ShowADCB, either at once or when the video panel reports back. Each
 * path reports a result, since ShowADCB is also what lets game time run again.
 */
#include "services/LocalADHandler.h"

#include "core/Const.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/ADVideoPanel.h"

#include <algorithm>

std::string LocalADHandler::Mode() { return gc::Settings::GetString("ads.mode", "ready"); }

float LocalADHandler::VideoSeconds() {
    // A negative setting becomes 0, which skips the panel; anything above 600 is cut to 600.
    return static_cast<float>(std::clamp(gc::Settings::GetNumber("ads.videoSeconds", 0), 0.0, 600.0));
}

void LocalADHandler::Init() {
    gc::Log::Info("ads: local video stand-in, application " + Const::AppId());
    if (Mode() == "fail") {
        gc::Log::Warning("ads: the video service did not start; no video will be ready");
        return;
    }
    InitializeAds();
    LoadAD();
}

void LocalADHandler::LoadAD() {
    gc::Log::Info("ads: ready, placement " + Const::RewardedVideoID());
    // Must be set before Reload, which does nothing until the service has started.
    isInit = true;
    Reload();
}

void LocalADHandler::Reload() {
    if (!isInit) return;
    if (Mode() == "ready")
        OnVideoLoaded();
    else
        OnVideoLoadFailed();
}

// The mode is read on each query, so a changed setting counts at once; Reload only adds the log
// line and the event.
bool LocalADHandler::IsRewardADReady() const { return isInit && Mode() == "ready"; }

void LocalADHandler::ShowVideo(const std::string& evtName, std::function<void(bool)> cb) {
    VideoCB = std::move(cb);
    RewardEvtName = evtName;
    ClickRewardAD = false;
    gc::Time::SetTimeScale(0);
    if (!IsRewardADReady()) {
        ShowADCB(false);
        return;
    }
    const float seconds = VideoSeconds();
    if (seconds <= 0) { // nothing to watch: the video ends as it starts
        // The reward has to be reported before the close, because the first result takes the
        // callback and a leading false would lose the reward.
        OnRewardEarned();
        OnVideoClosed();
        return;
    }
    if (!UIRoot::Inst) {
        gc::Log::Warning("ads: no interface to show the video on");
        OnVideoClosed();
        return;
    }
    // The handler may be destroyed while the video runs; the reference then tests false and the
    // result is dropped.
    const gc::Ref<LocalADHandler> self = this;
    UIRoot::Inst->Add<ADVideoPanel>()->Play(seconds, [self](bool watched) {
        if (!self) return;
        if (watched) self->OnRewardEarned();
        self->OnVideoClosed();
    });
}

void LocalADHandler::ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) {
    // The base stores the callback so that the refusal below can answer it with false before this
    // call returns.
    BaseADHandler::ShowInterstitial(evtName, std::move(cb));
    gc::Log::Info("ads: no interstitial placement");
    ShowInterstitialADCB(false);
}

void LocalADHandler::OnVideoLoaded() {
    gc::Log::Info("ads: video loaded");
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
}

void LocalADHandler::OnVideoLoadFailed() {
    gc::Log::Info("ads: no video loaded");
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
}

void LocalADHandler::OnRewardEarned() {
    gc::Log::Info("ads: reward earned (" + RewardEvtName + ")");
    ShowADCB(true);
}

void LocalADHandler::OnVideoClosed() {
    gc::Log::Info("ads: video closed (" + RewardEvtName + ")");
    ShowADCB(false);
}
