#pragma once
// A saved counting task fed by collection events [kind, amount]: only kind 0 counts, by its
// amount.
#include "progression/AddNumSaveTask.h"

class AddMeatTask : public AddNumSaveTask {
public:
    using AddNumSaveTask::AddNumSaveTask;

    void OnValueChange(const EvtParam& obj) override;
};
