/*
 * Plays the game by sending JSON requests to the driver and reading keys back, much as a player
 * would tap and look. PlayLevel is the centre: it opens a level, then polls battle.state and
 * answers each state with Assemble, AnswerRevival or plain waiting until the battle ends, and
 * finally collects the figures and the reward. Start has to come first, to bring the game to the
 * workshop or into a new player's first fight. Upgrade, EquipFightGears and OpenBoxes work from
 * the workshop between levels. Game time passes through the requests themselves, so loops are
 * bounded in steps or frames.
 */
#include "app/BotPlayer.h"

#include "app/BotStrategy.h"
#include "app/Driver.h"
#include "platform/Log.h"

#include <algorithm>
#include <array>

using nlohmann::json;

namespace {

const std::string kFight = "UIRoot/AssemblePanel/View/Root/FightBtn";
const std::string kWeapons = "UIRoot/WeaponPanel/Root/";

// The pop-ups a player closes, with their close buttons.
const std::array<std::pair<const char*, const char*>, 7> kPopups{{
    {"NoCoinPanel", "UIRoot/NoCoinPanel/Root/Close"},
    {"AdvancedPanel", "UIRoot/AdvancedPanel/Root/Close"},
    {"NewWeaponPanel", "UIRoot/NewWeaponPanel/Root/Close"},
    {"NewFightPanel", "UIRoot/NewFightPanel/Root/Close"},
    {"FightGearInfoPanel", "UIRoot/FightGearInfoPanel/Root/Close"},
    {"SignPanel", "UIRoot/SignPanel/Root/Close"},
    {"MagicCubePanel", "UIRoot/MagicCubePanel/Root/Close"},
}};

// A key that cannot be read comes back as null and counts as 0 here, so sums and differences need
// no checks of their own.
double Number(const json& v) { return v.is_number() ? v.get<double>() : 0.0; }

} // namespace

json BotPlayer::Ask(const json& request) { return driver_.Request(request); }

// A refused request and a key whose value is null both give null; callers take either as "not
// there".
json BotPlayer::Get(const std::string& key) {
    const json answer = Ask({{"cmd", "get"}, {"key", key}});
    return answer.value("ok", false) ? answer["value"] : json();
}

void BotPlayer::Wait(int frames) { Ask({{"cmd", "wait"}, {"frames", frames}}); }

bool BotPlayer::Click(const std::string& path) { return Ask({{"cmd", "click"}, {"path", path}}).value("ok", false); }

bool BotPlayer::Tap(const std::string& path) { return Ask({{"cmd", "tap"}, {"path", path}}).value("ok", false); }

bool BotPlayer::HasPanel(const std::string& name) {
    const json panels = Get("ui.panels");
    return panels.is_array() && std::find(panels.begin(), panels.end(), name) != panels.end();
}

// Both tests use one snapshot of the panel list. The level selector does not count while LoadPanel
// is still listed.
bool BotPlayer::InWorkshop() {
    const json panels = Get("ui.panels");
    const auto has = [&](const char* name) { return std::find(panels.begin(), panels.end(), name) != panels.end(); };
    return panels.is_array() && has("LevelPanel") && !has("LoadPanel");
}

template <class Done>
bool BotPlayer::WaitFor(Done done, int maxFrames, int step) {
    // The condition is tested before each wait, so one that already holds costs no frames. With
    // maxFrames 120 and step 20 it is tested at 0, 20, up to 120, seven times in all, and a
    // failure has waited 140 frames.
    for (int waited = 0; waited <= maxFrames; waited += step) {
        if (done()) return true;
        Wait(step);
    }
    return false;
}

void BotPlayer::ClosePopups() {
    // Closing one pop-up may bring up another, so the list is read again after each round that
    // closed something. Eight rounds are the limit, and a round in which no click was taken ends
    // the loop at once.
    for (int round = 0; round < 8; ++round) {
        const json panels = Get("ui.panels");
        bool closed = false;
        // The click stands before the || so that it is made even when an earlier pop-up of this
        // round has already been closed.
        for (const auto& [panel, close] : kPopups)
            if (panels.is_array() && std::find(panels.begin(), panels.end(), panel) != panels.end())
                closed = Click(close) || closed;
        if (!closed) return;
        Wait(20);
    }
}

bool BotPlayer::Start(std::string& error) {
    // Either panel ends the wait, because a save with the consent already given goes straight on
    // to the level selector.
    const bool consent = WaitFor([&] { return HasPanel("PrivacyPanel") || HasPanel("LevelPanel"); }, 1200);
    if (consent && HasPanel("PrivacyPanel")) Click("UIRoot/PrivacyPanel/Root/Yes");
    // A new player's workshop starts the first fight by itself.
    const auto inFirstFight = [&] { return followTutorial_ && !Get("battle.state").is_null(); };
    if (!WaitFor([&] { return InWorkshop() || inFirstFight(); }, 1800, 20)) {
        error = "the workshop's level selector did not open (boot.state " + Get("boot.state").dump() + ")";
        return false;
    }
    // A fight already under way is left alone; PlayLevel picks it up from there.
    if (!inFirstFight()) ClosePopups();
    return true;
}

void BotPlayer::FollowTutorial() {
    if (!followTutorial_) return;
    // Each round deals with one step: a focus is tapped, a start and end are dragged, and an image
    // is tapped at a fixed point. The limit of 40 keeps a step that does not move on from holding
    // the bot for good.
    for (int step = 0; step < 40 && Get("tutorial.running") == true; ++step) {
        const json now = Get("tutorial.step"), target = Get("tutorial.target");
        const std::string kind = now.is_object() ? now.value("kind", "") : "";
        if (target.is_object() && target.contains("focus")) {
            Ask({{"cmd", "tap"}, {"x", target["focus"][0]}, {"y", target["focus"][1]}});
        } else if (target.is_object() && target.contains("start")) {
            Ask({{"cmd", "drag"}, {"from", target["start"]}, {"to", target["end"]}, {"seconds", 0.5}});
        } else if (kind == "image") {
            Ask({{"cmd", "tap"}, {"x", 540}, {"y", 1170}});
        } else {
            return; // a step that waits for the game (a panel, a gear set by the bot's own move)
        }
        Wait(20);
    }
}

// Returns the coins spent, as the wallet before less the wallet after, or 0 when the weapon panel
// does not open.
double BotPlayer::Upgrade() {
    const double before = Number(Get("coin"));
    if (!Tap("UIRoot/MainPanel/Root/BottomRoot/Btns/WorkShop") ||
        !WaitFor([&] { return HasPanel("WeaponPanel"); }, 120)) {
        return 0;
    }
    Wait(20);
    FollowTutorial();
    // The rows: the car (item 1001) and the three weapon lines (1002 bomb, 1003 drone, 1004 roller).
    struct Row {
        int item;
        std::string buy, unlock;
        bool open = true;
    };
    std::vector<Row> rows{{1001, kWeapons + "Upgrade/CarItemCom/Buy", ""},
                          {1002, kWeapons + "List/WeaponUnlockItem/Upgrade", kWeapons + "List/WeaponUnlockItem/Lock/Unlock"},
                          {1003, kWeapons + "List/WeaponUnlockItem1/Upgrade", kWeapons + "List/WeaponUnlockItem1/Lock/Unlock"},
                          {1004, kWeapons + "List/WeaponUnlockItem2/Upgrade", kWeapons + "List/WeaponUnlockItem2/Lock/Unlock"}};
    // Whether pressing path took coins.
    const auto pays = [&](const std::string& path) {
        const double coins = Number(Get("coin"));
        const bool clicked = Click(path);
        Wait(2);
        ClosePopups();
        return clicked && Number(Get("coin")) < coins;
    };
    // A weapon line that is locked at the car's rank (a rank up locks the drone and the roller
    // again) is unlocked before anything is levelled: its gears are offered only while it is.
    const auto unlockAll = [&] {
        for (Row& row : rows)
            if (!row.unlock.empty()) pays(row.unlock);
    };
    // A row is locked while its unlock button exists and is active. The car has no such button and
    // never counts as locked.
    const auto locked = [&](const Row& row) {
        if (row.unlock.empty()) return false;
        const json lock = Ask({{"cmd", "node"}, {"path", row.unlock}});
        return lock.value("ok", false) && lock.value("active", false);
    };
    const auto anyLocked = [&] { return std::any_of(rows.begin(), rows.end(), locked); };
    unlockAll();
    // Coins short of an unlock are kept for it rather than spent on levels.
    for (int step = 0; step < 4000 && !anyLocked(); ++step) {
        Row* pick = nullptr;
        // The row with the lowest level is raised next, and the first one wins a tie: levels 5, 3,
        // 3, 4 pick the second row. This keeps the four rows close together.
        int lowest = 0;
        for (Row& row : rows) {
            if (!row.open || locked(row)) continue;
            const int lv = static_cast<int>(Number(Get("item." + std::to_string(row.item) + ".lv")));
            if (!pick || lv < lowest) pick = &row, lowest = lv;
        }
        if (!pick) {
            // Every row is at its cap or too dear: a rank up raises the caps.
            if (!pays(kWeapons + "Upgrade/Buy")) break;
            // The new rank may have locked lines again and has raised the caps, so unlocking comes
            // first and then every row is tried anew.
            unlockAll();
            for (Row& row : rows) row.open = true;
            continue;
        }
        // A press that took no coins shuts the row out until the next rank up. Without this the
        // same lowest row would be picked again and again.
        if (!pays(pick->buy)) pick->open = false;
    }
    Tap("UIRoot/MainPanel/Root/BottomRoot/Btns/Level");
    WaitFor([&] { return HasPanel("LevelPanel"); }, 120);
    ClosePopups();
    return before - Number(Get("coin"));
}

void BotPlayer::EquipFightGears() {
    if (!Tap("UIRoot/MainPanel/Root/BottomRoot/Btns/Player") || !WaitFor([&] { return HasPanel("GearPanel"); }, 120))
        return;
    Wait(20);
    FollowTutorial();
    const std::string list = "UIRoot/GearPanel/Root/Bottom/AllGearList/Viewport/Content/UnlockGear/Gear_";
    // The fight gears unlock one a level; the later ones first, while a slot is free.
    for (int id = kFightGears; id >= 1; --id) {
        std::vector<int> equipped;
        for (int slot = 0; slot < kFightGearSlots; ++slot) {
            const json g = Get("fightgear." + std::to_string(slot));
            if (g.is_number_integer() && g.get<int>() != 0) equipped.push_back(g.get<int>());
        }
        if (equipped.size() >= static_cast<std::size_t>(kFightGearSlots)) break;
        if (std::find(equipped.begin(), equipped.end(), id) != equipped.end()) continue;
        const json entry = Ask({{"cmd", "node"}, {"path", list + std::to_string(id)}});
        // A gear with no active entry in the unlocked list cannot be equipped yet, so the next
        // lower id is tried.
        if (!entry.value("ok", false) || !entry.value("active", false)) continue;
        Click(list + std::to_string(id));
        Wait(10);
        ClosePopups();
    }
    Click("UIRoot/GearPanel/Root/Close");
    Wait(20);
    if (!HasPanel("LevelPanel")) Tap("UIRoot/MainPanel/Root/BottomRoot/Btns/Level");
    WaitFor([&] { return InWorkshop(); }, 120);
    ClosePopups();
}

void BotPlayer::OpenBoxes(int levelIndex) {
    // The boxes on the panel belong to the level being shown, so that level has to be selected
    // first.
    if (!SelectLevel(levelIndex)) return;
    for (int i = 0; i < 3; ++i) {
        const std::string key = "box." + std::to_string(levelIndex) + "." + std::to_string(i);
        // Only a box whose state is exactly 0 is clicked; a key that reads null is passed over as
        // well.
        if (Get(key) != 0) continue;
        Click("UIRoot/LevelPanel/Root/BoxList/Box" + std::to_string(i));
        Wait(30);
        ClosePopups();
    }
}

bool BotPlayer::SelectLevel(int levelIndex) {
    // The position is read again after each press instead of counting presses, so a press that had
    // no effect is simply repeated. The bound of 24 ends the search for a level that cannot be
    // reached.
    for (int step = 0; step < 24; ++step) {
        const json current = Get("level.current");
        if (!current.is_number_integer()) return false;
        const int at = current.get<int>();
        if (at == levelIndex) return true;
        if (!Click(at < levelIndex ? "UIRoot/LevelPanel/Root/Right" : "UIRoot/LevelPanel/Root/Left")) return false;
        Wait(2);
    }
    return false;
}

bool BotPlayer::WatchVideo() {
    // The video may not be on offer the moment its button is clicked, so the request is repeated
    // every 5 frames, up to 300 frames in all. True means the request was accepted; false lets the
    // caller take the way without a video.
    for (int tries = 0; tries < 60; ++tries) {
        if (Ask({{"cmd", "ad"}, {"watch", true}}).value("ok", false)) {
            WaitFor([&] { return Get("ads.pending").is_null(); }, 120, 5);
            return true;
        }
        Wait(5);
    }
    return false;
}

void BotPlayer::Assemble() {
    // The last area's coins fly into the counter before the offers are all there.
    Wait(180);
    if (watchVideos_ && Click("UIRoot/AssemblePanel/View/Root/FreeCoin")) WatchVideo();
    std::vector<BotStrategy::Move> refused;
    int refreshes = 0;
    // Each round reads the board, asks the strategy for one move and drags it. Refreshing the
    // offers uses up a round too, so kMaxMoves bounds the whole assembly.
    for (int moves = 0; moves < kMaxMoves; ++moves) {
        FollowTutorial();
        const json seats = Get("board.seats"), offers = Get("board.ready");
        const double coins = Number(Get("fight.coin"));
        const auto move = strategy_.Next(seats, offers, coins, refused);
        if (!move) {
            // The strategy is asked first, so the button is pressed only when a refresh is wanted.
            // A refused press ends the assembly, as no move is left.
            if (!strategy_.WantsRefresh(seats, coins, refreshes) || !Click("UIRoot/AssemblePanel/View/Root/Refresh")) break;
            ++refreshes;
            Wait(10);
            continue;
        }
        gc::Log::Info("bot: drag " + move->from + " to " + move->to);
        Ask({{"cmd", "drag"}, {"fromPath", move->from}, {"toPath", move->to}, {"seconds", 0.3}});
        Wait(20); // the lock-out after each lift
        // A drag the game did not take (a merge at the top level, a full board) is not tried again.
        if (Get("board.seats") == seats && Get("board.ready") == offers) refused.push_back(*move);
    }
}

void BotPlayer::AnswerRevival(int& revivals) {
    // If the panel is not there in time nothing is answered; PlayLevel still sees the Revival
    // state and calls again.
    if (!WaitFor([&] { return HasPanel("DeathPanel"); }, 60, 2)) return;
    // A revival counts only when its video was accepted. In every other case the panel is closed
    // and the revival given up.
    if (watchVideos_ && Click("UIRoot/DeathPanel/View/Root/FreePower") && WatchVideo()) {
        ++revivals;
        return;
    }
    Click("UIRoot/DeathPanel/View/Root/Close");
}

void BotPlayer::TakeReward() {
    if (!WaitFor([&] { return HasPanel("CompletePanel"); }, 1200)) return;
    Wait(60); // the panel's entrance
    // The plain return button is pressed when videos are off, the video button refuses the click
    // or no video comes.
    if (!(watchVideos_ && Click("UIRoot/CompletePanel/View/Root/ADButton") && WatchVideo()))
        Click("UIRoot/CompletePanel/View/Root/ReturnBtn");
    WaitFor([&] { return Get("scene") == "ReadyScene" && InWorkshop(); }, 1800, 20);
    Wait(30);
    FollowTutorial();
    ClosePopups();
}

json BotPlayer::PlayLevel(int levelIndex) {
    json result = {{"level", levelIndex + 1}, {"won", false}};
    const bool started = !Get("battle.state").is_null(); // a new player's first fight starts by itself
    if (!started && !SelectLevel(levelIndex)) {
        result["error"] = "level " + std::to_string(levelIndex + 1) + " cannot be chosen in the level selector";
        return result;
    }
    // Taken before the fight and compared after TakeReward, so the differences include the
    // completion reward.
    const double coins = Number(Get("coin")), diamonds = Number(Get("diamond"));
    if ((!started && !Click("UIRoot/LevelPanel/Root/Play")) ||
        !WaitFor([&] { return Get("battle.state") == "Assembly"; }, 1200, 20)) {
        result["error"] = "the battle did not open its first assembly";
        return result;
    }
    const double start = Number(Get("time"));
    int revivals = 0;
    long long frames = 0;
    std::string state;
    // The limit counts nominal frames: 240 for an assembly and its first second, 30 for each look
    // at the fight. Frames spent on a revival are not counted.
    while (frames < kMaxLevelFrames) {
        const json s = Get("battle.state");
        // A missing battle.state becomes an empty string, which ends the loop and is reported
        // below as a battle that closed too early.
        state = s.is_string() ? s.get<std::string>() : "";
        if (state == "Ending" || state.empty()) break;
        FollowTutorial();
        if (state == "Assembly") {
            Assemble();
            Click(kFight);
            Wait(60);
            frames += 180 + 60; // the assembly's wait and the fight's first second
        } else if (state == "Revival") {
            AnswerRevival(revivals);
            Wait(30);
        } else {
            Wait(30);
            frames += 30;
        }
    }
    if (state.empty()) {
        result["error"] = "the battle closed before its end";
        return result;
    }
    if (state != "Ending") {
        // Neither side wins (the car holds out and its weapons do not get through): the bot
        // leaves the fight through the settings, as a player would, and the level counts as lost.
        result["timedOut"] = true;
        result["enemiesLeft"] = Get("battle.enemies");
        Click("UIRoot/MainPanel/Root/Top/Setting");
        Wait(30);
        Click("UIRoot/SettingPanel/Root/Exit");
        if (!WaitFor([&] { return Get("battle.state") == "Ending"; }, 600)) {
            result["error"] = "the level ran out of time and could not be left";
            return result;
        }
    }
    // The battle's figures have to be read before TakeReward, which leaves the battle scene and
    // its keys behind.
    const json car = Get("car");
    // What the bot had built: the function ids of its function gears and the other gears by kind.
    json board = {{"functions", json::array()}, {"Level", 0}, {"Multiple", 0}};
    for (const auto& seat : Get("board.seats")) {
        const json& gear = seat["gear"];
        if (!gear.is_object()) continue;
        const std::string kind = gear.value("kind", "");
        // Function gears are listed by id and the other two kinds only counted: two with ids 3 and
        // 5 and one Level gear give functions [3, 5], Level 1, Multiple 0. Empty seats and other
        // kinds are left out.
        if (kind == "Func") board["functions"].push_back(gear.value("funcId", 0));
        else if (kind == "Level" || kind == "Multiple") board[kind] = board[kind].get<int>() + 1;
    }
    result["board"] = board;
    result["won"] = Get("battle.result") == true;
    result["seconds"] = Number(Get("time")) - start;
    result["carHp"] = car.is_object() ? Number(car["hp"]) : 0.0;
    result["carFullHp"] = car.is_object() ? Number(car["fullHp"]) : 0.0;
    result["kills"] = Get("battle.kills");
    result["damage"] = Get("battle.damageDealt");
    result["damageByFunction"] = Get("battle.damageByFunction");
    result["areas"] = Get("battle.houseIndex");
    result["revivals"] = revivals;
    TakeReward();
    result["coins"] = Number(Get("coin")) - coins;
    result["diamonds"] = Number(Get("diamond")) - diamonds;
    // A guided sequence in the workshop may end by starting the next level itself.
    const bool nextStarted = followTutorial_ && !Get("battle.state").is_null();
    if (Get("scene") != "ReadyScene" && !nextStarted)
        result["error"] = "the completion screen did not lead back to the workshop";
    return result;
}
