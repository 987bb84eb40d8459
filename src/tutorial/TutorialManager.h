#pragma once
// The guided sequences. The board starts the first three with its scripted offers; the
// sequences themselves (steps, masks, the hand) are still to come, so starting one only notes it.
class TutorialManager {
public:
    // A sequence is running.
    static inline bool hasShow = false;

    static void ShowNewTutorial_1();
    static void ShowNewTutorial_2();
    static void ShowNewTutorial_3();
};
