/*
 * Adds a collected amount to the saved count in two parts: an amount of 5 goes in as 4 here and 1
 * in the base call.
 */
#include "progression/AddMeatTask.h"

void AddMeatTask::OnValueChange(const EvtParam& obj) {
    const int* kind = obj.size() >= 2 ? std::any_cast<int>(&obj[0]) : nullptr;
    const int* amount = obj.size() >= 2 ? std::any_cast<int>(&obj[1]) : nullptr;
    if (!kind || !amount || *kind != 0) return;
    // The saved-count behaviour adds the last one.
    AddProgress(*amount - 1);
    AddNumSaveTask::OnValueChange(obj);
}
