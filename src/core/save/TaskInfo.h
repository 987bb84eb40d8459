#pragma once
// Task progress. The operations act on the first entry whose id matches and do nothing when
// there is none.
#include "core/save/TaskProgress.h"

#include <string>
#include <vector>

class TaskInfo : public BaseSaveInfo {
public:
    TaskInfo() { TaskInfo::InitDefault(); }

    std::vector<TaskProgress> currentTasks;
    bool IsTaskAllFinish;

    void SetProgress(const std::string& value, int id);
    void SetFinish(int id);
    void SetGotReward(int id);
    bool HasGotReward(int id) const;

    void InitDefault() override;
    void Fields(SaveFields& f) override;

private:
    TaskProgress* Find(int id);
};
