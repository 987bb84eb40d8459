#pragma once
// A function gear whose function runs for a while (Value1 seconds) once charged: the main-gear
// speed-up (201), the damage-up of all function gears (606), the laser and the flame. The
// charge is frozen while the function runs and starts again from 0 afterwards.
#include "board/FuncGear.h"
#include "platform/Routine.h"

#include <string>

class FuncGear_Persistent : public FuncGear {
public:
    bool IsProgress = false;

    // A gear removed while its function runs (sold during the assembly after a fight) ends the
    // function's buff with it; its timer stops with the gear.
    void OnDestroy() override;
    void AddProgress(float value) override;
    void OnFinish() override;
    virtual gc::Routine IDoSomeThing(float time);
    void StartCB();
    void EndCB();

private:
    std::string BuffKey(const char* prefix) const;
};
