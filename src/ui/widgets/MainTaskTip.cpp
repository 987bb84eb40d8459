/*
 * Keeps the banner on the front entry of the model's task list. Init subscribes to two events: the
 * refresh event redraws the progress of the shown task, and the reward event makes SetTask take
 * whatever task is then in front. The finish button only asks the model for the reward and leaves
 * the banner to the reward event. The task pointer is borrowed from the list, so SetTask has to
 * replace it when the front entry changes.
 */
#include "ui/widgets/MainTaskTip.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/Texts.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "progression/PlayerModel.h"
#include "ui/framework/NodeFind.h"

namespace {
// Tests the player first, so callers handle "no player" and "no task model" with the same null
// check.
TaskModel* Tasks() { return DataContral::Player ? DataContral::GetTaskModel() : nullptr; }
} // namespace

void MainTaskTip::Awake() {
    TaskClickBtn = FindIn<gc::Button>(node(), "TaskClick");
    TaskFinishBtn = FindIn<gc::Button>(node(), "TaskFinish");
    TaskRewardTra = node()->Find("TaskReward");
    TaskTitleTmp = FindIn<gc::Text>(node(), "TaskTitle");
    TaskInfoTmp = FindIn<gc::Text>(node(), "TaskInfo");
    TaskScaleTmp = FindIn<gc::Text>(node(), "TaskScale");
    TaskRewardIconImg = FindIn<gc::Image>(node(), "TaskReward/TaskRewardIcon");
    TaskRewardNumTxt = FindIn<gc::Text>(node(), "TaskReward/TaskRewardNum");
}

void MainTaskTip::Init() {
    // Start calls Init too, so without this flag an earlier call by hand would subscribe
    // everything twice.
    if (listening_) return;
    listening_ = true;
    if (TaskFinishBtn) TaskFinishBtn->AddListener([this] { TaskFinishBtnCB(); });
    EvtDispatcher::AddListener(Events::OnRefreshTaskUI, EvtCallback::Bind(this, &MainTaskTip::OnRefreshTaskUI));
    EvtDispatcher::AddListener(Events::OnTaskGetReward, EvtCallback::Bind(this, &MainTaskTip::OnTaskGetReward));
    SetTask();
}

void MainTaskTip::OnDestroy() {
    // If Init never ran there is nothing to undo. The removals below bind the callbacks anew, so
    // object and method must match those used in Init.
    if (!listening_) return;
    if (TaskFinishBtn) TaskFinishBtn->RemoveAllListeners();
    EvtDispatcher::RemoveListener(Events::OnRefreshTaskUI, EvtCallback::Bind(this, &MainTaskTip::OnRefreshTaskUI));
    EvtDispatcher::RemoveListener(Events::OnTaskGetReward, EvtCallback::Bind(this, &MainTaskTip::OnTaskGetReward));
}

void MainTaskTip::SetTask() {
    TaskModel* model = Tasks();
    if (!model || model->tasks.empty()) {
        task = nullptr;
        node()->SetActive(false);
        return;
    }
    task = model->tasks.front().get();
    if (TaskTitleTmp) TaskTitleTmp->SetText(Texts::Get("task.title") + std::to_string(task->id));
    if (TaskInfoTmp) TaskInfoTmp->SetText(task->GetInfoTxt());
    if (TaskRewardNumTxt) TaskRewardNumTxt->SetText(task->Data->RewardNum);
    const auto& icons = DataContral::Config.CurrencyIcons;
    const auto type = static_cast<std::size_t>(task->Data->RewardType);
    // A reward type past the end of the icon list leaves the sprite as it was.
    if (TaskRewardIconImg && type < icons.size()) TaskRewardIconImg->SetSpritePath(icons[type]);
    RefreshTask(task->id);
}

void MainTaskTip::OnRefreshTaskUI(const EvtParam& p) {
    // The pointer form of any_cast gives null for another type, so an event without an int is
    // ignored instead of throwing.
    const int* id = p.empty() ? nullptr : std::any_cast<int>(&p[0]);
    if (id) RefreshTask(*id);
}

void MainTaskTip::RefreshTask(int id) {
    // The event may name a task other than the one on the banner; only the shown one is redrawn.
    if (!task || id != task->id) return;
    const bool finished = task->IsFinish();
    if (TaskClickBtn) TaskClickBtn->node()->SetActive(!finished);
    if (TaskFinishBtn) TaskFinishBtn->node()->SetActive(finished);
    if (TaskScaleTmp) TaskScaleTmp->SetText("( " + task->GetPercentage() + " )");
}

void MainTaskTip::TaskFinishBtnCB() {
    TaskModel* model = Tasks();
    if (!model || !task) return;
    const auto* rect = TaskFinishBtn ? TaskFinishBtn->node()->Get<gc::RectTransform>() : nullptr;
    // Without a rectangle to start from, the reward flies from this fixed screen point.
    const gc::Vec2 at = rect ? rect->ScreenCenter() : gc::Vec2{540, 1170};
    model->GetReward({at.x, at.y, 0}, task);
}
