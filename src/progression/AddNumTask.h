#pragma once
// A task that is finished once its count reaches the target; its text shows the target in colour
// where the task type's text has "*".
#include "progression/BaseTask.h"

class AddNumTask : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool IsFinish() const override { return GetCurrentValue() >= targetValue; }
    std::string GetInfoTxt() const override;
};
