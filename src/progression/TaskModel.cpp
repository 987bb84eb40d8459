#include "progression/TaskModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "progression/AddNumSaveTask.h"

#include <algorithm>

namespace {

// The task kinds by task type: the class and the event it counts. Other types make a plain task
// that listens to nothing and never finishes.
struct TaskKind {
    int type;
    Events evt;
    std::unique_ptr<BaseTask> (*make)(const TaskData&, const TaskTypeData&, Events, TaskInfo&);
};

template <class Task>
std::unique_ptr<BaseTask> Make(const TaskData& data, const TaskTypeData& type, Events evt, TaskInfo& info) {
    return std::make_unique<Task>(data, type, evt, info);
}

constexpr TaskKind kKinds[] = {
    {8, Events::OnGetOneEquip, &Make<AddNumSaveTask>},
};

TaskProgress NewEntry(int id) {
    TaskProgress entry;
    entry.id = id;
    entry.progress = std::to_string(0); // progress is kept as decimal text
    return entry;
}

} // namespace

TaskModel::TaskModel(TaskInfo* i)
    : info(i), datas(DataContral::ExcleData().m_TaskData), TaskTypeDatas(DataContral::ExcleData().m_TaskTypeData) {
    Init();
}

void TaskModel::Init() {
    if (!info->IsTaskAllFinish && info->currentTasks.empty())
        for (int id = 0; id < TaskNum; ++id) info->currentTasks.push_back(NewEntry(id));
    // Entries whose reward was taken are done; only the others run again.
    const std::vector<TaskProgress> entries = info->currentTasks;
    for (const TaskProgress& entry : entries)
        if (!entry.gotReward) StartTask(entry);
    MaxId = info->currentTasks.empty() ? -1 : info->currentTasks.back().id;
}

void TaskModel::StartTask(const TaskProgress& progress) {
    std::unique_ptr<BaseTask> task = CreateNewTaskById(progress.id);
    if (!task) return;
    BaseTask* started = task.get();
    tasks.push_back(std::move(task));
    started->Start([this](BaseTask* t) { OnFinishTask(t); });
}

std::unique_ptr<BaseTask> TaskModel::CreateNewTaskById(int id) {
    const TaskData* data = GetDataById(id);
    const TaskTypeData* type = data ? GetTaskTypeDataById(data->TaskType) : nullptr;
    if (!type) {
        gc::Log::Error("TaskModel: task " + std::to_string(id) + (data ? " has an unknown task type" : " is not in the task table") +
                       "; it is not started");
        return nullptr;
    }
    for (const TaskKind& kind : kKinds)
        if (kind.type == data->TaskType) return kind.make(*data, *type, kind.evt, *info);
    return std::make_unique<BaseTask>(*data, *type, Events::None, *info);
}

void TaskModel::OnFinishTask(BaseTask* task) {
    task->OnFinish();
    info->SetFinish(task->id);
    if (!info->HasGotReward(task->id)) EvtDispatcher::Trigger(Events::OnFinishTask, {task->id});
}

void TaskModel::GetReward(gc::Vec3 pos, BaseTask* currentTask) {
    auto it = std::find_if(tasks.begin(), tasks.end(), [currentTask](const auto& t) { return t.get() == currentTask; });
    if (it == tasks.end() || !currentTask->IsFinish() || info->HasGotReward(currentTask->id)) return;
    const int id = currentTask->id;
    info->SetGotReward(id);
    currentTask->GetReward(pos);
    tasks.erase(it);
    StartNextTasks();
    EvtDispatcher::Trigger(Events::OnTaskGetReward, {id});
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {id});
}

void TaskModel::StartNextTasks() {
    MaxId += 1;
    if (MaxId < static_cast<int>(datas.size())) {
        info->currentTasks.push_back(NewEntry(MaxId));
        StartTask(info->currentTasks.back());
    } else {
        info->IsTaskAllFinish = true;
    }
}

bool TaskModel::HasTaskFinish() const {
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->IsFinish(); });
}

const TaskData* TaskModel::GetDataById(int id) const {
    auto it = std::find_if(datas.begin(), datas.end(), [id](const TaskData& d) { return d.Id == id; });
    return it == datas.end() ? nullptr : &*it;
}

const TaskTypeData* TaskModel::GetTaskTypeDataById(int id) const {
    auto it = std::find_if(TaskTypeDatas.begin(), TaskTypeDatas.end(), [id](const TaskTypeData& d) { return d.Id == id; });
    return it == TaskTypeDatas.end() ? nullptr : &*it;
}
