#pragma once
// One task of the task chain: it watches one event, counts progress in its save entry and tells
// its owner when the target is reached. The plain task never finishes; the derived kinds count.
#include "core/Enums.h"
#include "core/EvtCallback.h"
#include "core/Events.h"
#include "core/config/TaskData.h"
#include "core/config/TaskTypeData.h"
#include "core/save/TaskInfo.h"
#include "platform/Math.h"

#include <functional>
#include <string>

class BaseTask {
public:
    using FinishCallback = std::function<void(BaseTask*)>;
    // Pays a task reward: the main panel's flying currency (type, start point, amount, icon
    // count), which credits the wallet when the icons arrive; set while that panel is open.
    // Empty, the reward goes to the current world's wallet at once.
    static inline std::function<void(CurrencyType, gc::Vec3, double, int)> ShowCurrency;

    // data, typeData and info must outlive the task; the save entry is the one with the task's id.
    BaseTask(const TaskData& data, const TaskTypeData& typeData, Events tarGetEvt, TaskInfo& info);
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;
    virtual ~BaseTask();

    int id;
    int targetValue;
    FinishCallback onFinishCb;
    const TaskData* Data;
    const TaskTypeData* taskTypeData;
    Events TarGetEvt;

    // The task's save entry (null only when the record lost it).
    TaskProgress* Progress() const;

    // Keeps fcb and starts listening; a task already finished reports it to fcb at once and does
    // not listen.
    virtual void Start(FinishCallback fcb);
    virtual std::string GetInfoTxt() const { return {}; }
    virtual bool IsFinish() const { return false; }
    // Stops listening and forgets the finish callback.
    virtual void OnFinish();
    virtual int GetCurrentValue() const { return 0; }
    virtual int GetTargetValue() const { return targetValue; }
    // The watched event happened.
    virtual void OnValueChange(const EvtParam& obj);
    virtual void DoRemind();

    float GetProgress() const;
    std::string GetPercentage() const;
    const std::string& GetInfo() const { return taskTypeData->Info; }
    const std::string& GetRewardTxt() const { return Data->RewardNum; }
    // Pays the task's reward from pos.
    void GetReward(gc::Vec3 pos);

protected:
    TaskInfo& info_;

private:
    void Listen(bool on);
    EvtCallback valueCb_;
    bool listening_ = false;
};
