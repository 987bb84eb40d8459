#pragma once
// The guided sequences and when one may run. Only one runs at a time: a sequence asked for while
// another runs is dropped, not queued (the flag its caller cleared stays cleared). Each opens the
// tutorial panel with its steps; when the last step ended the panel closes and the game is saved.
//
// The three new-player sequences are started by the board with its scripted offers in the first
// three houses; they address gears by their place in the board's gear list (creation order: the
// level's layout first, then the offers) and seats by list position or by id, so they rely on
// the first level's layout (the main gear alone on seat 7).
class TutorialPanel;

class TutorialManager {
public:
    // A sequence is running.
    static inline bool hasShow = false;

    static void ShowNewTutorial_1();
    static void ShowNewTutorial_2();
    static void ShowNewTutorial_3();
    // A new fight gear was unlocked: its screen and the first entry; chains into the car sequence.
    static void ShowWeaponTutorial();
    // The workshop's weapon page, the drone unlock, and back to Play.
    static void ShowCarTutorial();
    // The picture that explains the bombs' flight.
    static void ShowFlyTutorial();
    // The end of every sequence: closes the panel (when close) and saves the game.
    static void OnFinish(TutorialPanel* pnl, bool close);
    static bool IsShowTutorial() { return hasShow; }
    // Ends the running sequence at once (the level ended under it); nothing when none runs.
    static void Abort();
};
