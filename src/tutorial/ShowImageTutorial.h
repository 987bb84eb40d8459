#pragma once
// A step that shows one picture of the panel's picture set until the player taps it.
#include "platform/Math.h"
#include "tutorial/BaseTutorial.h"

#include <functional>

class ShowImageTutorial : public BaseTutorial {
public:
    ShowImageTutorial(TutorialPanel* panel, int index, gc::Vec3 pos, std::function<void()> onStart = {},
                      std::function<void()> onEnd = {});

    int Index;
    // Zero: the picture stays where the panel's layout puts it.
    gc::Vec3 Pos;
    std::function<void()> OnStart;
    std::function<void()> OnEnd;

    void Begin() override;
    void End() override;
    const char* Kind() const override { return "image"; }
};
