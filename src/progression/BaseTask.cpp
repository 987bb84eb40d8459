/*
 * Carries a task from its start to its reward. Start keeps the owner's callback and listens to one
 * event; each event reaches OnValueChange, which reports a finish and asks the task UI to refresh.
 * Derived classes supply the count and the finish test, and update any saved progress before
 * calling the base handler. OnFinish ends the listening, and GetReward pays separately.
 */
#include "progression/BaseTask.h"

#include "core/EvtDispatcher.h"
#include "core/DataContral.h"
#include "platform/Log.h"
#include "progression/PlayerModel.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Without a loaded player there is no wallet, so the reward is logged and dropped.
void CreditAtOnce(CurrencyType type, double num) {
    if (!DataContral::Player) {
        gc::Log::Warning("Task reward " + std::to_string(num) + " not credited: no world is loaded");
        return;
    }
    DataContral::CurrentWorld().SetCurrency(type, static_cast<float>(num));
}

} // namespace

BaseTask::BaseTask(const TaskData& data, const TaskTypeData& typeData, Events tarGetEvt, TaskInfo& info)
    : id(data.Id), targetValue(data.TargetValue), Data(&data), taskTypeData(&typeData), TarGetEvt(tarGetEvt), info_(info) {}

// The registered callback is bound to this object, so it must not stay in the dispatcher after the
// object is gone.
BaseTask::~BaseTask() { Listen(false); }

TaskProgress* BaseTask::Progress() const {
    for (TaskProgress& entry : info_.currentTasks)
        if (entry.id == id) return &entry;
    return nullptr;
}

void BaseTask::Listen(bool on) {
    // Makes repeated calls harmless, such as OnFinish followed by the destructor.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // Kept as a member so that the removal hands over the same callback that was added.
        valueCb_ = EvtCallback::Bind(this, &BaseTask::OnValueChange);
        EvtDispatcher::AddListener(TarGetEvt, valueCb_);
    } else {
        EvtDispatcher::RemoveListener(TarGetEvt, valueCb_);
    }
}

void BaseTask::Start(FinishCallback fcb) {
    onFinishCb = std::move(fcb);
    // Saved progress may already meet the target, and then no further event is needed to report
    // it.
    if (IsFinish() && onFinishCb) {
        const FinishCallback cb = onFinishCb; // the callback may drop onFinishCb while it runs
        cb(this);
    }
    // A finished task has nothing left to count.
    if (!IsFinish()) Listen(true);
}

void BaseTask::OnFinish() {
    Listen(false);
    onFinishCb = nullptr;
}

void BaseTask::OnValueChange(const EvtParam&) {
    if (IsFinish() && onFinishCb) {
        const FinishCallback cb = onFinishCb;
        cb(this);
    }
    // Uses the id after the finish callback has run, so that callback must not destroy the task.
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {id});
}

void BaseTask::DoRemind() { gc::Log::Info("提示玩家目前的进度"); }

// Not capped at 1: a count of 6 with target 5 gives 1.2, although GetPercentage shows "5 / 5".
float BaseTask::GetProgress() const {
    const int target = GetTargetValue();
    // A task with nothing to reach is complete.
    return target <= 0 ? 1.0f : static_cast<float>(GetCurrentValue()) / static_cast<float>(target);
}

// The count stops at the target: a car already past the wanted level reads "5 / 5", not "6 / 5".
std::string BaseTask::GetPercentage() const {
    const int target = GetTargetValue();
    const int current = target > 0 ? std::min(GetCurrentValue(), target) : GetCurrentValue();
    return std::to_string(current) + " / " + std::to_string(target);
}

void BaseTask::GetReward(gc::Vec3 pos) {
    // Reward text that does not start with a number counts as 0.
    const double num = std::strtod(Data->RewardNum.c_str(), nullptr);
    const auto type = static_cast<CurrencyType>(Data->RewardType);
    if (ShowCurrency) {
        ShowCurrency(type, pos, num, 15);
        // The panel's function does the crediting, so going on would pay the reward twice.
        return;
    }
    gc::Log::Info("Task reward " + Data->RewardNum + " credited at once (no main panel)");
    CreditAtOnce(type, num);
}
