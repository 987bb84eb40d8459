#pragma once
// The rewarded-video service's object in the start scene. Until the ad stand-in exists it
// reports ready as soon as it is started.
#include "core/SceneService.h"
#include "platform/Ref.h"

class SDKManager : public SceneService<SDKManager, true> {
public:
    void Init();
    bool IsReadey() const { return isReadey_; }

private:
    bool isReadey_ = false;
};
