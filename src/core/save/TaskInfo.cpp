/*
 * Changes task entries by id: the setters go through one linear search, while the const query
 * walks the list itself. The marks are independent, so finishing a task touches neither its reward
 * mark nor IsTaskAllFinish.
 */
#include "core/save/TaskInfo.h"

#include "core/save/SaveFields.h"

#include <algorithm>

// The pointer leads into the vector, so use it before entries are added or removed.
TaskProgress* TaskInfo::Find(int id) {
    auto it = std::find_if(currentTasks.begin(), currentTasks.end(), [id](const TaskProgress& t) { return t.id == id; });
    return it == currentTasks.end() ? nullptr : &*it;
}

void TaskInfo::SetProgress(const std::string& value, int id) {
    if (TaskProgress* t = Find(id)) t->progress = value;
}

void TaskInfo::SetFinish(int id) {
    if (TaskProgress* t = Find(id)) t->isFinish = true;
}

void TaskInfo::SetGotReward(int id) {
    if (TaskProgress* t = Find(id)) t->gotReward = true;
}

bool TaskInfo::HasGotReward(int id) const {
    for (const TaskProgress& t : currentTasks)
        if (t.id == id) return t.gotReward;
    // An unknown id reads the same as a reward not yet taken.
    return false;
}

void TaskInfo::InitDefault() {
    currentTasks.clear();
    IsTaskAllFinish = false;
}

void TaskInfo::Fields(SaveFields& f) {
    f("currentTasks", currentTasks);
    f("IsTaskAllFinish", IsTaskAllFinish);
}
