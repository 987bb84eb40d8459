/*
 * Default step behaviour: the flag decides the finish, Begin and End do nothing.
 */
#include "tutorial/BaseTutorial.h"

BaseTutorial::BaseTutorial(TutorialPanel* panel) : panel(panel) {}

bool BaseTutorial::IsFinish() const { return isFinish; }

void BaseTutorial::Begin() {}

void BaseTutorial::End() {}
