#pragma once
// The task chain: the tasks run through the task table in row order, one at a time. When a task's
// target is reached the player takes its reward and the next row's task starts; after the last
// row the chain is over for good. Task ids are row positions. The kind of task and the event it
// watches come from the task type.
#include "core/save/TaskInfo.h"
#include "platform/Math.h"
#include "progression/BaseTask.h"

#include <memory>
#include <vector>

class TaskModel {
public:
    // Copies the two task tables and starts the saved tasks (the first one on a fresh save).
    // i must outlive the model.
    explicit TaskModel(TaskInfo* i);
    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    TaskInfo* info;
    std::vector<std::unique_ptr<BaseTask>> tasks;
    std::vector<TaskData> datas;
    std::vector<TaskTypeData> TaskTypeDatas;
    int TaskNum = 1;
    int MaxId = -1;

    // Pays a finished task's reward from pos and starts the next task; anything else (a task that
    // is not finished, or not one of the running tasks) is ignored.
    void GetReward(gc::Vec3 pos, BaseTask* currentTask);
    bool IsGotReward(int id) const { return info->HasGotReward(id); }
    void SetGotReward(int id) { info->SetGotReward(id); }
    bool HasTaskFinish() const;
    const TaskData* GetDataById(int id) const;
    const TaskTypeData* GetTaskTypeDataById(int id) const;

private:
    void Init();
    void StartTask(const TaskProgress& progress);
    // Null, with an error in the log, when the task's row or its type's row is missing.
    std::unique_ptr<BaseTask> CreateNewTaskById(int id);
    void OnFinishTask(BaseTask* task);
    void StartNextTasks();
};
