#pragma once
// The account service's object in the start scene. Until the account stand-in exists it
// reports signed in as soon as it is started.
#include "core/SceneService.h"
#include "platform/Ref.h"

class TapTapControl : public SceneService<TapTapControl, true> {
public:
    void Init();
    // Signs in again (the loading screen's retry button); the stand-in signs in at once.
    void Login();
    bool IsInit() const { return isInit_; }

private:
    bool isInit_ = false;
};
