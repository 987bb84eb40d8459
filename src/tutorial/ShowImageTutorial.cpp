/*
 * Shows one picture through the panel; the tap callback sets isFinish, and End hides the picture.
 */
#include "tutorial/ShowImageTutorial.h"

#include "tutorial/TutorialPanel.h"

ShowImageTutorial::ShowImageTutorial(TutorialPanel* panel, int index, gc::Vec3 pos, std::function<void()> onStart,
                                     std::function<void()> onEnd)
    : BaseTutorial(panel), Index(index), Pos(pos), OnStart(std::move(onStart)), OnEnd(std::move(onEnd)) {}

void ShowImageTutorial::Begin() {
    if (OnStart) OnStart();
    panel->ShowImage(Pos, Index, [this] { isFinish = true; });
}

void ShowImageTutorial::End() {
    panel->HideImage();
    // Runs on each End, so it must bear being called twice.
    if (OnEnd) OnEnd();
}
