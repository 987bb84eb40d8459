#pragma once
// One task's saved progress; the progress value is kept as decimal text.
#include "core/save/BaseSaveInfo.h"

#include <string>

class TaskProgress : public BaseSaveInfo {
public:
    TaskProgress() { TaskProgress::InitDefault(); }

    int id;
    std::string progress;
    std::string targetValue;
    bool isFinish;
    bool gotReward;
    bool gotADReward;

    void InitDefault() override;
    void Fields(SaveFields& f) override;
};
