/*
 * Runs the task chain: restores unrewarded tasks from the save, builds the kind of task each type
 * asks for, and starts the next id when a reward is taken. A finished task reports through the
 * callback given to Start, which leads to OnFinishTask; GetReward then pays it, drops it and moves
 * the chain on. info is the saved state and tasks holds the live objects, so the two must change
 * together. Ids are expected to run from 0 without gaps, since the chain's end is judged by the
 * table size.
 */
#include "progression/TaskModel.h"

#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "platform/Log.h"
#include "progression/AddNumSaveTask.h"
#include "progression/CountTask.h"
#include "progression/PlayerModel.h"

#include <algorithm>

namespace {

// The player's named counters that tasks read.
int Counter(const char* name) {
    if (!DataContral::playerData) return 0;
    const auto& counters = DataContral::playerData->EventNum;
    // find is used instead of operator[] so that reading adds no counter to the save.
    auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
}

int LevelsCleared() { return Counter(PlayerModel::PassLevelKey); }
int Kills() { return Counter(PlayerModel::KillKey); }
// LV() 0 reads as car level 1; 0 means there is no player yet.
int CarLevel() { return DataContral::Player ? DataContral::EvolveSystem().Car.LV() + 1 : 0; }
int ResearchSteps() {
    if (!DataContral::Player) return 0;
    int steps = 0;
    // Sums the levels of all items, a negative one as 0: levels 2, 3 and -1 give 5.
    for (const auto& [id, level] : DataContral::CurrentWorld().Study->Info->ItemLevels) steps += std::max(level, 0);
    return steps;
}

// The task kinds by task type: the event that moves the task and, for the tasks that read the
// player's progress, how to read it (none: the task counts the event in its save entry).
struct TaskKind {
    int type;
    Events evt;
    int (*count)();
};

// A type not listed here still gets a task: CreateNewTaskById falls back to a BaseTask on
// Events::None.
constexpr TaskKind kKinds[] = {
    {1, Events::OnEnterLevelPanel, &LevelsCleared}, // the workshop opens again after a fight
    {2, Events::OnMainItemUp, &CarLevel},
    {3, Events::OnEnterLevelPanel, &Kills},
    {4, Events::OnStudyItemRefresh, &ResearchSteps},
    {8, Events::OnGetOneEquip, nullptr},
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
    // Fills the list only for a chain that has not begun; the first TaskNum tasks run side by
    // side.
    if (!info->IsTaskAllFinish && info->currentTasks.empty())
        for (int id = 0; id < TaskNum; ++id) info->currentTasks.push_back(NewEntry(id));
    // Entries whose reward was taken are done; only the others run again.
    const std::vector<TaskProgress> entries = info->currentTasks;
    // Looping over a copy keeps the iteration valid if starting a task changes currentTasks, which
    // tasks can reach through info.
    for (const TaskProgress& entry : entries)
        if (!entry.gotReward) StartTask(entry);
    // Entries are appended in id order, so the last has the highest id; -1 makes the next task 0.
    MaxId = info->currentTasks.empty() ? -1 : info->currentTasks.back().id;
}

void TaskModel::StartTask(const TaskProgress& progress) {
    std::unique_ptr<BaseTask> task = CreateNewTaskById(progress.id);
    if (!task) return;
    BaseTask* started = task.get();
    tasks.push_back(std::move(task));
    // The callback captures this, so the model must not move or die before its tasks. The task is
    // stored first, so it is already in tasks if it finishes during Start.
    started->Start([this](BaseTask* t) { OnFinishTask(t); });
}

std::unique_ptr<BaseTask> TaskModel::CreateNewTaskById(int id) {
    const TaskData* data = GetDataById(id);
    const TaskTypeData* type = data ? GetTaskTypeDataById(data->TaskType) : nullptr;
    // type is null for a missing task row as well, so one test covers both cases and the message
    // tells them apart.
    if (!type) {
        gc::Log::Error("TaskModel: task " + std::to_string(id) + (data ? " has an unknown task type" : " is not in the task table") +
                       "; it is not started");
        return nullptr;
    }
    for (const TaskKind& kind : kKinds) {
        if (kind.type != data->TaskType) continue;
        if (kind.count) return std::make_unique<CountTask>(*data, *type, kind.evt, *info, kind.count);
        return std::make_unique<AddNumSaveTask>(*data, *type, kind.evt, *info);
    }
    return std::make_unique<BaseTask>(*data, *type, Events::None, *info);
}

void TaskModel::OnFinishTask(BaseTask* task) {
    task->OnFinish();
    // Saved before the event goes out, so listeners find the task marked finished.
    info->SetFinish(task->id);
    if (!info->HasGotReward(task->id)) EvtDispatcher::Trigger(Events::OnFinishTask, {task->id});
}

void TaskModel::GetReward(gc::Vec3 pos, BaseTask* currentTask) {
    auto it = std::find_if(tasks.begin(), tasks.end(), [currentTask](const auto& t) { return t.get() == currentTask; });
    // The pointer is only compared until it is found in tasks, so one to a task already removed
    // ends here without being read.
    if (it == tasks.end() || !currentTask->IsFinish() || info->HasGotReward(currentTask->id)) return;
    // Copied because erase destroys the task while the events below still need its id.
    const int id = currentTask->id;
    // Marked before paying, so a second call during the payout is turned away by the check above.
    info->SetGotReward(id);
    currentTask->GetReward(pos);
    // Must come before StartNextTasks, whose push_back may invalidate the iterator.
    tasks.erase(it);
    StartNextTasks();
    EvtDispatcher::Trigger(Events::OnTaskGetReward, {id});
    EvtDispatcher::Trigger(Events::OnRefreshTaskUI, {id});
}

void TaskModel::StartNextTasks() {
    MaxId += 1;
    // With 12 rows the ids are 0 to 11, and reaching 12 sets the flag. It means that no task is
    // left to start; others may still be running.
    if (MaxId < static_cast<int>(datas.size())) {
        info->currentTasks.push_back(NewEntry(MaxId));
        StartTask(info->currentTasks.back());
    } else {
        info->IsTaskAllFinish = true;
    }
}

bool TaskModel::HasTaskFinish() const {
    // Rewarded tasks have left the list, so true means a reward is waiting.
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->IsFinish(); });
}

const TaskData* TaskModel::GetDataById(int id) const {
    // Matches on Id, so the order of the rows does not matter here.
    auto it = std::find_if(datas.begin(), datas.end(), [id](const TaskData& d) { return d.Id == id; });
    return it == datas.end() ? nullptr : &*it;
}

const TaskTypeData* TaskModel::GetTaskTypeDataById(int id) const {
    auto it = std::find_if(TaskTypeDatas.begin(), TaskTypeDatas.end(), [id](const TaskTypeData& d) { return d.Id == id; });
    return it == TaskTypeDatas.end() ? nullptr : &*it;
}
