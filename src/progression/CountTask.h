#pragma once
// A task that reads its count from the player's progress instead of counting events: the highest
// level cleared, the car's level, the zombies killed, the research steps taken. The watched event
// only makes it look again, so progress made before the task started counts too.
#include "progression/AddNumTask.h"

class CountTask : public AddNumTask {
public:
    // count reads the progress; it must work (and may read 0) before the player model is complete.
    CountTask(const TaskData& data, const TaskTypeData& typeData, Events tarGetEvt, TaskInfo& info, int (*count)())
        : AddNumTask(data, typeData, tarGetEvt, info), count_(count) {}

    int GetCurrentValue() const override { return count_(); }

private:
    int (*count_)();
};
