#pragma once
// The contract of the rewarded-video handler behind SDKManager. By itself it answers "ready" to
// both readiness queries and shows nothing; a handler on a real ads service overrides the
// virtual operations. ShowADCB delivers a rewarded video's result: the first call after a
// request decides it, later calls (a service reports both "reward earned" and "closed") only
// broadcast the readiness change.
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

class BaseADHandler : public gc::Component {
public:
    static inline gc::Ref<BaseADHandler> inst;

    std::function<void(bool)> VideoCB;
    std::function<void(bool)> InterstitialCB;
    bool isInit = false;
    std::string RewardEvtName;
    std::string InterstitialEvtName;
    bool ClickRewardAD = false;
    bool ClickInterstitialAD = false;
    std::string FailureResult;

    static BaseADHandler* Inst() { return inst.Get(); }

    void Awake() override;
    void OnDestroy() override;

    virtual void Init() {}
    virtual void InitializeAds() {}
    virtual void LoadAD() {}
    virtual void ShowDebug() {}
    virtual void ShowVideo(const std::string& evtName, std::function<void(bool)> cb);
    virtual bool IsRewardADReady() const { return true; }
    virtual void ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb);
    virtual bool IsInterstitialReady() const { return true; }
    virtual void LoadBanner() { ShowBanner(); }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    bool IsInit() const { return isInit; }
    // The network is reachable; this platform has no reachability report, so it always is.
    bool ConnectionState() const;
    // The result of the pending rewarded video: the game's time scale comes back, readiness may
    // have changed (Events::OnRewardADStateChange), and the pending callback hears isReward once.
    void ShowADCB(bool isReward);
    void ShowInterstitialADCB(bool isReward);
};
