#pragma once
// The bot's hands: it plays the running game through the automation driver, as a player would —
// clicks on the workshop's and the battle's buttons, drags from the ready seats onto the board —
// and reads what a player sees through the driver's keys. One level at a time: it picks the level
// in the selector, builds the board in every assembly by its strategy, presses fight, answers the
// revival offer and the double-reward offer (watching the video or not), takes the reward and is
// back in the workshop; between levels it can spend the coins on upgrades in the weapon workshop.
#include <nlohmann/json.hpp>
#include <string>

class BotStrategy;
class Driver;

class BotPlayer {
public:
    // The longest a level may run (game time) before the bot gives it up as lost.
    static constexpr long long kMaxLevelFrames = 60LL * 60 * 30;
    // The most drags and refreshes of one assembly.
    static constexpr int kMaxMoves = 60;
    // The fight gears (ids 1 to 8) and their slots.
    static constexpr int kFightGears = 8, kFightGearSlots = 4;

    // followTutorial: a new player's save with the tutorials on; the bot does what each guided
    // step asks (taps the highlighted widget, drags along the hint, taps the picture away) before
    // it plays on by its strategy.
    BotPlayer(Driver& driver, BotStrategy& strategy, bool watchVideos, bool followTutorial = false)
        : driver_(driver), strategy_(strategy), watchVideos_(watchVideos), followTutorial_(followTutorial) {}

    // Gives the privacy consent of a new save and waits for the workshop's level selector; false
    // with the reason in error when it does not open.
    bool Start(std::string& error);
    // Buys upgrades in the weapon workshop while the coins last: first the unlock of a weapon line
    // locked at the car's rank (and nothing else while one stays locked: the coins are kept for
    // it), then levels of the car row and the weapon lines in turn, the lowest level first, and a
    // rank up when every row is at its cap; then back to the level selector. Returns the coins
    // spent.
    double Upgrade();
    // Equips the unlocked fight gears in the free slots of the fight-gear screen, the later ones
    // first (their slot gears are then offered in the assemblies).
    void EquipFightGears();
    // Opens the reward boxes of level index that were reached and not opened.
    void OpenBoxes(int levelIndex);
    // Plays level index (0-based) from the level selector and returns to it. The figures:
    // level (number), won, seconds (game time from the start to the end), carHp, carFullHp,
    // coins and diamonds credited, kills, damage, damageByFunction, areas cleared, revivals,
    // error (only when the bot could not go on; the level then counts as lost).
    nlohmann::json PlayLevel(int levelIndex);

private:
    nlohmann::json Ask(const nlohmann::json& request);
    nlohmann::json Get(const std::string& key);
    void Wait(int frames);
    bool Click(const std::string& path);
    bool Tap(const std::string& path);
    bool HasPanel(const std::string& name);
    // The level selector is open and the loading screen gone, so taps reach the workshop.
    bool InWorkshop();
    // Runs frames in steps until done() holds or maxFrames have passed; whether it held.
    template <class Done>
    bool WaitFor(Done done, int maxFrames, int step = 10);
    // Closes the pop-ups a player dismisses (rank-up, new weapon, new fight gears, no coins ...).
    void ClosePopups();
    bool SelectLevel(int levelIndex);
    void Assemble();
    // Answers a rewarded video that is showing (watched to the end).
    bool WatchVideo();
    void AnswerRevival(int& revivals);
    void TakeReward();
    // Does what the running guided sequence asks until none runs or a step waits for something
    // else (a panel to open); nothing when the bot does not follow the tutorial.
    void FollowTutorial();

    Driver& driver_;
    BotStrategy& strategy_;
    bool watchVideos_;
    bool followTutorial_;
};
