/*
 * Lets the automation driver follow the guided tutorials and set which of them are still to be
 * shown. The step and target keys look at the open TutorialPanel through Playing, so they answer
 * null when no tutorial runs. The flags key works on the player record through the kFlags table,
 * which serves reading and writing alike.
 */
#include "app/TutorialKeys.h"

#include "core/DataContral.h"
#include "platform/AutomationKeys.h"
#include "tutorial/ClickTutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"
#include "ui/framework/UIRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using nlohmann::json;

// The player record's tutorial flags by the names the driver uses.
constexpr std::array<std::pair<const char*, bool PlayerInfo::*>, 4> kFlags{{{"new", &PlayerInfo::ShowNewTutorial},
                                                                           {"weapon", &PlayerInfo::ShowWeaponTutorial},
                                                                           {"car", &PlayerInfo::ShowCarTutorial},
                                                                           {"fly", &PlayerInfo::ShowFlyTutorial}}};

// A non-null result promises that currentTutorial is set, so callers use it without a test of
// their own. The interface root may not exist yet, hence the first check.
const TutorialPanel* Playing() {
    const TutorialPanel* panel = UIRoot::Inst ? UIRoot::Inst->Get<TutorialPanel>() : nullptr;
    return panel && panel->isPlaying && panel->currentTutorial ? panel : nullptr;
}

json Point(gc::Vec2 p) { return json::array({p.x, p.y}); }

// A click tutorial with a target answers with one focus point. Otherwise a hand movement answers
// with its start and end, and null means there is nothing to point at.
json Target() {
    const TutorialPanel* panel = Playing();
    if (!panel) return nullptr;
    if (const auto* click = dynamic_cast<const ClickTutorial*>(panel->currentTutorial); click && click->ClickTarget)
        return {{"focus", Point(click->FocusPoint())}};
    gc::Vec2 start, end;
    // HandMove fills both points through its parameters; they start uninitialised and are read
    // only when it returns true.
    if (panel->HandMove(start, end)) return {{"start", Point(start)}, {"end", Point(end)}};
    return nullptr;
}

// Returns an empty text on success and otherwise the reason for refusal.
std::string SetFlags(const json& v) {
    PlayerInfo* player = DataContral::playerData.get();
    if (!player) return "the player record is not loaded yet";
    if (!v.is_object()) return "takes an object of flags (\"new\", \"weapon\", \"car\", \"fly\": true or false)";
    // All entries are checked before any is applied, so a refused object changes nothing: {"new":
    // true, "jump": true} fails on "jump" and leaves "new" as it was.
    for (const auto& [key, value] : v.items()) {
        // (named in the capture: the browser build's clang cannot capture a structured binding itself)
        const auto* flag =
            std::find_if(kFlags.begin(), kFlags.end(), [&wanted = key](const auto& f) { return wanted == f.first; });
        if (flag == kFlags.end()) return "no tutorial flag \"" + key + "\" (\"new\", \"weapon\", \"car\", \"fly\")";
        if (!value.is_boolean()) return "the flag \"" + key + "\" takes true or false";
    }
    for (const auto& [key, value] : v.items())
        for (const auto& [name, field] : kFlags)
            if (key == name) player->*field = value.get<bool>();
    // One save after the loop covers all flags set in this call.
    DataContral::SaveData();
    return "";
}

} // namespace

void RegisterTutorialKeys() {
    using gc::AutomationKeys;
    AutomationKeys::Add("tutorial.running", [] { return json(TutorialManager::IsShowTutorial()); });
    AutomationKeys::Add("tutorial.step", [] {
        // The index is reported along with the kind, so two successive steps of the same kind can
        // be told apart by it.
        const TutorialPanel* panel = Playing();
        return panel ? json{{"kind", panel->currentTutorial->Kind()}, {"index", panel->index}} : json();
    });
    AutomationKeys::Add("tutorial.target", [] { return Target(); });
    AutomationKeys::Add(
        "tutorial.flags",
        [] {
            // Null means the record is not loaded yet, which differs from an object whose flags
            // are all false.
            const PlayerInfo* player = DataContral::playerData.get();
            if (!player) return json();
            json flags = json::object();
            for (const auto& [name, field] : kFlags) flags[name] = player->*field;
            return flags;
        },
        SetFlags);
}
