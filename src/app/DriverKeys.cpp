/*
 * Fills the table of named values that the driver's get and set commands work on. Each key is
 * registered with a function that is called on reading, so it reports the state at that moment and
 * not at registration; two of the keys here also have a setter. Setters return an empty text on
 * success and an error text otherwise. A reader whose source object does not exist yet gives JSON
 * null, which keeps the key known, while an empty optional from a prefix reader marks the key as
 * unknown.
 */
#include "app/DriverKeys.h"

#include "app/BattleKeys.h"
#include "app/BoardKeys.h"
#include "app/BootTimes.h"
#include "app/Driver.h"
#include "app/FightKeys.h"
#include "app/ProgressionKeys.h"
#include "app/Recorder.h"
#include "app/S0.h"
#include "app/SceneSwitchProbe.h"
#include "app/TutorialKeys.h"
#include "app/UiKeys.h"
#include "core/DataContral.h"
#include "core/EvtDispatcher.h"
#include "core/OfflineControl.h"
#include "platform/Audio.h"
#include "platform/AudioDevice.h"
#include "platform/AutomationKeys.h"
#include "platform/Clickable.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/MainLoop.h"
#include "platform/Node.h"
#include "platform/Physics2D.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "services/LocalAccountService.h"
#include "services/TapTapControl.h"

#include <nlohmann/json.hpp>

namespace {

// The paths of the widgets a click by path would press now (shown, interactable), in tree order.
void CollectClickables(const gc::Node& n, nlohmann::json& out) {
    // An inactive node ends the walk for its whole subtree, since nothing below it can be active
    // in the hierarchy either.
    if (!n.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<gc::Clickable*>(n.ComponentAt(i)); c && c->Interactable()) {
            out.push_back(n.Path());
            // One hit is enough: a node with two clickable components is listed once.
            break;
        }
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i) CollectClickables(*n.Child(i), out);
}

} // namespace

void RegisterAutomationKeys() {
    // The other groups of keys are registered by their own functions; the general ones follow
    // here.
    RegisterBoardKeys();
    RegisterBattleKeys();
    RegisterProgressionKeys();
    RegisterUiKeys();
    RegisterFightKeys();
    RegisterTutorialKeys();
    using gc::AutomationKeys;
    using nlohmann::json;
    AutomationKeys::Add("scene", [] { return json(gc::Engine::Inst().Scenes().ActiveScene().Name()); });
    AutomationKeys::Add("boot.state", [] {
        // Indexed by the numeric value of S0::State, so the order must follow that enum: value 3
        // reads as "running". A state added there needs its name here at the same position, or the
        // index runs past the array.
        static const char* names[] = {"loading", "waitingForConsent", "waitingForServices", "running", "failed"};
        return json(names[static_cast<int>(S0::State)]);
    });
    AutomationKeys::Add("boot.times", [] { return BootTimes::Json(); });
    AutomationKeys::Add("account.state", [] { return TapTapControl::Inst ? json(TapTapControl::Inst->State()) : json(); });
    AutomationKeys::Add(
        "account.mode", [] { return json(LocalAccountService::Mode()); },
        [](const json& v) -> std::string {
            // Refused before anything is stored, so a wrong value leaves the setting as it was.
            if (!v.is_string() || (v != "signed-in" && v != "sign-in" && v != "cancel" && v != "fail"))
                return "takes \"signed-in\", \"sign-in\", \"cancel\" or \"fail\"";
            gc::Settings::Set("account.mode", v);
            return "";
        });
    AutomationKeys::Add("save.warnings", [] { return json(DataContral::LoadWarnings); });
    // Null while no game data is loaded, so a script can poll this key during start-up without
    // getting an error.
    AutomationKeys::Add("game.gameTime", [] { return DataContral::gameData ? json(DataContral::gameData->GameTime) : json(); });
    AutomationKeys::Add("game.gameDays", [] { return DataContral::gameData ? json(DataContral::gameData->GameDays) : json(); });
    AutomationKeys::Add("game.isNewDay", [] { return DataContral::Game ? json(DataContral::Game->IsNewDay()) : json(); });
    AutomationKeys::Add("offline.time", [] { return OfflineControl::Inst ? json(OfflineControl::Inst->OfflineTime) : json(); });
    // The loaded configuration: how many levels, and the row count of a table by its document
    // name ("config.rows.m_AreaConfigData").
    AutomationKeys::Add("config.levels", [] { return json(DataContral::ExcleData().m_LevelData.size()); });
    AutomationKeys::AddPrefix("config.rows.", [](const std::string& table) -> std::optional<json> {
        // Stays empty when no table has that name, which makes the whole key unknown; a table that
        // exists but has no rows gives 0.
        std::optional<json> rows;
        // The tables have different row types, so the generic lambda is instantiated for each of
        // them. Field is the name to match and Rows the member pointer that reaches the table in
        // the loaded configuration.
        GameConfigurations::VisitTables([&](auto t) {
            if (table == t.Field) rows = json((DataContral::ExcleData().*t.Rows).size());
        });
        return rows;
    });
    // A node as the node command tells of it, for readers that have keys only (the web page).
    AutomationKeys::AddPrefix("node.", [](const std::string& path) -> std::optional<json> {
        const gc::Node* n = gc::Engine::Inst().Scenes().FindPath(path);
        // A path without a node gives null and not an unknown key, unlike the node command, which
        // fails. A reader can thus poll for a node that has yet to appear.
        return n ? Driver::Describe(*n) : json();
    });
    AutomationKeys::Add("audio.backend", [] { return json(gc::Audio::Device().Name()); });
    AutomationKeys::Add("tweens.active", [] { return json(gc::Tweens::ActiveCount()); });
    AutomationKeys::Add("physics.worlds", [] { return json(gc::Physics2D::WorldCount()); });
    AutomationKeys::Add("frame", [] { return json(gc::Time::frameCount()); });
    AutomationKeys::Add("nodes.live", [] { return json(gc::Node::LiveCount()); });
    AutomationKeys::Add("events.listeners", [] { return json(EvtDispatcher::TotalListenerCount()); });
    AutomationKeys::Add("ui.clickables", [] {
        // Starts as an empty array, so with nothing to click the value is [] and not null.
        json out = json::array();
        auto& scenes = gc::Engine::Inst().Scenes();
        // Widgets of the active scene come first, then those of the persistent scene; both count
        // as clickable at the same time.
        for (gc::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectClickables(*scene->Root(i), out);
        return out;
    });
    AutomationKeys::Add("recording", [] { return json(Recorder::Recording()); });
    AutomationKeys::Add("frame.ms", [] { return json(gc::MainLoop::AverageFrameMs()); });
    AutomationKeys::Add("scene.switches", [] { return SceneSwitchProbe::Recent(); });
    AutomationKeys::Add("time", [] { return json(gc::Time::time()); });
    AutomationKeys::Add(
        "timeScale", [] { return json(gc::Time::timeScale()); },
        [](const json& v) -> std::string {
            // 0 is allowed and stops game time; the driver's wait by seconds then refuses, while a
            // wait by frames still works.
            if (!v.is_number() || v.get<double>() < 0) return "timeScale takes a number of 0 or more";
            gc::Time::SetTimeScale(v.get<float>());
            return "";
        });
}
