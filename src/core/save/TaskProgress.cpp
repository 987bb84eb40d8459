/*
 * Gives a task entry its starting values and lists its fields under their save keys.
 */
#include "core/save/TaskProgress.h"

#include "core/save/SaveFields.h"

void TaskProgress::InitDefault() {
    id = 0;
    progress.clear();
    // Text like progress, but a reset leaves "-1" here and an empty string there.
    targetValue = "-1";
    isFinish = false;
    gotReward = false;
    gotADReward = false;
}

void TaskProgress::Fields(SaveFields& f) {
    f("id", id);
    f("progress", progress);
    f("targetValue", targetValue);
    f("isFinish", isFinish);
    f("gotReward", gotReward);
    f("gotADReward", gotADReward);
}
