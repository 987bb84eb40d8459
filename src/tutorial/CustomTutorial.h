#pragma once
// A step that waits for a game event (a gear entering a seat, a panel opening), with an action
// at its start and at its end and an optional scrolling banner text.
#include "core/Events.h"
#include "tutorial/BaseTutorial.h"

#include <functional>
#include <string>

class CustomTutorial : public BaseTutorial {
public:
    CustomTutorial(TutorialPanel* panel, Events evt, std::function<void()> startCB, std::function<void()> endCB,
                   std::string showInfo = {});
    ~CustomTutorial() override;

    Events evt;
    std::function<void()> StartCB;
    std::function<void()> EndCB;
    std::string ShowInfo;

    void Begin() override;
    void End() override;
    const char* Kind() const override { return "event"; }

private:
    void StopListening();
    bool listening_ = false;
};
