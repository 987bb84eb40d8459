#include "tutorial/TutorialManager.h"

#include "platform/Log.h"

void TutorialManager::ShowNewTutorial_1() { gc::Log::Info("ShowNewTutorial_1 [placeholder: no tutorial steps yet]"); }

void TutorialManager::ShowNewTutorial_2() { gc::Log::Info("ShowNewTutorial_2 [placeholder: no tutorial steps yet]"); }

void TutorialManager::ShowNewTutorial_3() { gc::Log::Info("ShowNewTutorial_3 [placeholder: no tutorial steps yet]"); }
