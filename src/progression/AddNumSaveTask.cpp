/*
 * Keeps the count as decimal text in the task's save entry. It is parsed on every read and written
 * back before the base class tests for the finish.
 */
#include "progression/AddNumSaveTask.h"

#include <charconv>

int AddNumSaveTask::GetCurrentValue() const {
    const TaskProgress* entry = Progress();
    if (!entry) return 0;
    int value = 0;
    const char* first = entry->progress.data();
    const char* last = first + entry->progress.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must parse: "12" gives 12, while "12a" or a number too large for int gives 0.
    return ec == std::errc() && end == last ? value : 0;
}

void AddNumSaveTask::AddProgress(int delta) { info_.SetProgress(std::to_string(GetCurrentValue() + delta), id); }

void AddNumSaveTask::OnValueChange(const EvtParam& obj) {
    AddProgress(1);
    AddNumTask::OnValueChange(obj);
}
