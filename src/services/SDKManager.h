#pragma once
// The rewarded-video service's object in the start scene. Until the ad stand-in exists it
// reports ready as soon as it is started.
#include "core/SceneService.h"
#include "platform/Ref.h"

#include <functional>
#include <map>
#include <string>

class SDKManager : public SceneService<SDKManager, true> {
public:
    void Init();
    bool IsReadey() const { return isReadey_; }

    // The single entry of every rewarded video. The local stand-in answers at once by the
    // setting "ads.mode": "ready" earns the reward (callback true), "never" and "fail" do not.
    static void ShowRewardAD(const std::string& evtName, std::function<void(bool)> callback);
    // An analytics event; the stand-in only writes it to the log.
    static void SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

private:
    bool isReadey_ = false;
};
