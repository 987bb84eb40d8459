#include "app/ComponentTypes.h"

#include "battle/BuffMgr.h"
#include "board/ReadyScene.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/OfflineControl.h"
#include "core/S0.h"
#include "core/SceneControl.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "platform/AutomationKeys.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/WorldText.h"
#include "services/SDKManager.h"
#include "services/TapTapControl.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LoadPanel.h"

void RegisterComponentTypes() {
    using gc::ComponentRegistry;
    ComponentRegistry::Register<S0>("S0");
    ComponentRegistry::Register<GameSupport>("GameSupport");
    ComponentRegistry::Register<OfflineControl>("OfflineControl");
    ComponentRegistry::Register<ToolManager>("ToolManager");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<LoadPanel>("LoadPanel");
    ComponentRegistry::Register<AudioControl>("AudioControl");
    ComponentRegistry::Register<SDKManager>("SDKManager");
    ComponentRegistry::Register<TapTapControl>("TapTapControl");
    ComponentRegistry::Register<ReadyScene>("ReadyScene");

    // Engine components that templates place.
    ComponentRegistry::Register<gc::Camera>("Camera");
    ComponentRegistry::Register<gc::SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<gc::LineRenderer>("LineRenderer");
    ComponentRegistry::Register<gc::ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<gc::WorldText>("WorldText");
    ComponentRegistry::Register<gc::Canvas>("Canvas");
    ComponentRegistry::Register<gc::RectTransform>("RectTransform");
    ComponentRegistry::Register<gc::Image>("Image");
    ComponentRegistry::Register<gc::Text>("Text");
    ComponentRegistry::Register<gc::Button>("Button");
    GameSupport::BuffInit = [] { BuffMgr::Inst().Init(); };
    GameSupport::BuffUpdate = [] { BuffMgr::Inst().BuffUpdate(); };
}

void RegisterAutomationKeys() {
    using gc::AutomationKeys;
    using nlohmann::json;
    AutomationKeys::Add("scene", [] { return json(gc::Engine::Inst().Scenes().ActiveScene().Name()); });
    AutomationKeys::Add("boot.state", [] {
        static const char* names[] = {"loading", "waitingForConsent", "waitingForServices", "running", "failed"};
        return json(names[static_cast<int>(S0::State)]);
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
