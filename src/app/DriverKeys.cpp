#include "app/DriverKeys.h"

#include "app/BattleKeys.h"
#include "app/BoardKeys.h"
#include "app/FightKeys.h"
#include "app/ProgressionKeys.h"
#include "app/S0.h"
#include "app/TutorialKeys.h"
#include "app/UiKeys.h"
#include "core/DataContral.h"
#include "core/OfflineControl.h"
#include "platform/Audio.h"
#include "platform/AudioDevice.h"
#include "platform/AutomationKeys.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "services/LocalAccountService.h"
#include "services/TapTapControl.h"

#include <nlohmann/json.hpp>

void RegisterAutomationKeys() {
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
        static const char* names[] = {"loading", "waitingForConsent", "waitingForServices", "running", "failed"};
        return json(names[static_cast<int>(S0::State)]);
    });
    AutomationKeys::Add("account.state", [] { return TapTapControl::Inst ? json(TapTapControl::Inst->State()) : json(); });
    AutomationKeys::Add(
        "account.mode", [] { return json(LocalAccountService::Mode()); },
        [](const json& v) -> std::string {
            if (!v.is_string() || (v != "signed-in" && v != "sign-in" && v != "cancel" && v != "fail"))
                return "takes \"signed-in\", \"sign-in\", \"cancel\" or \"fail\"";
            gc::Settings::Set("account.mode", v);
            return "";
        });
    AutomationKeys::Add("save.warnings", [] { return json(DataContral::LoadWarnings); });
    AutomationKeys::Add("game.gameTime", [] { return DataContral::gameData ? json(DataContral::gameData->GameTime) : json(); });
    AutomationKeys::Add("game.gameDays", [] { return DataContral::gameData ? json(DataContral::gameData->GameDays) : json(); });
    AutomationKeys::Add("game.isNewDay", [] { return DataContral::Game ? json(DataContral::Game->IsNewDay()) : json(); });
    AutomationKeys::Add("offline.time", [] { return OfflineControl::Inst ? json(OfflineControl::Inst->OfflineTime) : json(); });
    // The loaded configuration: how many levels, and the row count of a table by its document
    // name ("config.rows.m_AreaConfigData").
    AutomationKeys::Add("config.levels", [] { return json(DataContral::ExcleData().m_LevelData.size()); });
    AutomationKeys::AddPrefix("config.rows.", [](const std::string& table) -> std::optional<json> {
        std::optional<json> rows;
        GameConfigurations::VisitTables([&](auto t) {
            if (table == t.Field) rows = json((DataContral::ExcleData().*t.Rows).size());
        });
        return rows;
    });
    AutomationKeys::Add("audio.backend", [] { return json(gc::Audio::Device().Name()); });
    AutomationKeys::Add("tweens.active", [] { return json(gc::Tweens::ActiveCount()); });
    AutomationKeys::Add("physics.worlds", [] { return json(gc::Physics2D::WorldCount()); });
    AutomationKeys::Add("frame", [] { return json(gc::Time::frameCount()); });
    AutomationKeys::Add("time", [] { return json(gc::Time::time()); });
    AutomationKeys::Add(
        "timeScale", [] { return json(gc::Time::timeScale()); },
        [](const json& v) -> std::string {
            if (!v.is_number() || v.get<double>() < 0) return "timeScale takes a number of 0 or more";
            gc::Time::SetTimeScale(v.get<float>());
            return "";
        });
}
