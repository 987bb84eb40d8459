#pragma once
// The rewarded-video service's object in the start scene: the one entry of every rewarded
// video of the game. ShowRewardAD covers the screen with the waiting ADPanel (not with the
// debug flag), pauses the game (time scale 0) until the handler's result, then 0.2 s of real
// time later closes the panel, hands the result on once and, when the reward was earned, raises
// Events::OnFinishRewardVideo. Without a ready video (or before the service was started) the
// caller hears false at once. One request is pending at a time: a request made while another
// is pending hears false at once, so no caller is left waiting for an answer that went to
// someone else.
#include "core/SceneService.h"
#include "platform/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class BaseADHandler;

class SDKManager : public SceneService<SDKManager, true> {
public:
    // The real-time pause between the video's result and the caller hearing it.
    static constexpr float kResultDelay = 0.2f;

    gc::Ref<BaseADHandler> ADInst;
    std::function<void(bool)> RewardADEvent;
    bool HasGetReward = false;

    // Adds the handler to the same object.
    void Awake() override;
    // Starts the handler, then counts as ready.
    void Init();
    void InitAD() { Init(); }
    bool IsReadey() const { return isReadey_; }

    static bool IsRewardADReady();
    static void ShowRewardAD(const std::string& evtName, std::function<void(bool)> value);
    static bool IsInterstitialADReady();
    static void ShowInterstitialAD(const std::string& evtName);
    // The placement name of the request waiting for its answer, if any.
    static std::optional<std::string> Pending();

    // Analytics: every event goes to the game's log and to the local event log (EventLog);
    // no analytics service is connected, nothing leaves the machine. Text parameters stay
    // text, whole-number parameters are recorded as numbers.
    static void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    static void SendEvent(const std::string& name, const std::map<std::string, int>& parameters);
    // Haptics: accepted and written to the log, nothing more.
    static void TriggerTaptic(const std::string& type);

private:
    void Deliver(bool t, std::function<void(bool)> value);

    bool isReadey_ = false;
    std::optional<std::string> pending_;
};
