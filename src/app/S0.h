#pragma once
// The start scene's start component: it walks the boot in its fixed order and opens the
// workshop scene when everything is ready.
#include "platform/Component.h"
#include "platform/Routine.h"

class S0 : public gc::Component {
public:
    // Creates the three object pools.
    void Awake() override;
    // Opens the loading panel, preloads audio and loads the data.
    void Start() override;

    // Boot state, for the automation driver and tests.
    // Failed: the data could not be loaded; the program quits with exit code 1.
    enum class BootState { Loading, WaitingForConsent, WaitingForServices, Running, Failed };
    static inline BootState State = BootState::Loading;

private:
    void ConsentStep();
    gc::Routine IInit();
};
