#pragma once
// A counting task whose count lives in its save entry: every watched event adds one.
#include "progression/AddNumTask.h"

class AddNumSaveTask : public AddNumTask {
public:
    using AddNumTask::AddNumTask;

    // The saved count; text that is not a whole number reads as 0.
    int GetCurrentValue() const override;
    void OnValueChange(const EvtParam& obj) override;

protected:
    void AddProgress(int delta);
};
