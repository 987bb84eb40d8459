#pragma once
// The rewarded-video handler on this platform's local video stand-in (there is no ads service
// here). The setting "ads.mode" says how the stand-in behaves: "ready" — a video is always
// loaded; "never" — the service starts but no video ever loads; "fail" — the service does not
// start (logged), so no video is ever ready. "ads.videoSeconds" is how long a video runs
// (0 or absent: it ends as soon as it is shown). A shown video is the full-screen ADVideoPanel
// with a countdown and a close button: running to the end earns the reward, closing early does
// not. Like a real service it reports "reward earned" and then "closed" for a watched video;
// ShowADCB lets the first decide.
#include "services/BaseADHandler.h"

class LocalADHandler : public BaseADHandler {
public:
    void Init() override;
    void LoadAD() override;
    void ShowVideo(const std::string& evtName, std::function<void(bool)> cb) override;
    bool IsRewardADReady() const override;
    void ShowInterstitial(const std::string& evtName, std::function<void(bool)> cb) override;
    bool IsInterstitialReady() const override { return false; }
    void LoadBanner() override {}

    // The mode changed while running (the driver's "ads.mode"): a video loads or fails to load.
    void Reload();
    // The stand-in service's listener calls.
    void OnVideoLoaded();
    void OnVideoLoadFailed();
    void OnRewardEarned();
    void OnVideoClosed();

    static std::string Mode();
    static float VideoSeconds();
};
