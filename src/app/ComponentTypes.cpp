#include "app/ComponentTypes.h"

#include "battle/AttackAnimatorCB.h"
#include "battle/BaseStateBehaviour.h"
#include "battle/BuffMgr.h"
#include "board/ReadyScene.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/OfflineControl.h"
#include "core/S0.h"
#include "core/SceneControl.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "fx/ParticleDestroySelf.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "fx/Pool_Sound.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/AutomationKeys.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CircleCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/ObjectPool.h"
#include "platform/ParticleEmitter.h"
#include "platform/Physics2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/RectTransform.h"
#include "platform/RigidBody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "platform/Tweens.h"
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
    ComponentRegistry::Register<AttackAnimatorCB>("AttackAnimatorCB");
    gc::StateMachineBehaviour::Register<BaseStateBehaviour>("BaseStateBehaviour");
    ComponentRegistry::Register<Pool_OBJ>("Pool_OBJ");
    ComponentRegistry::Register<Pool_Effect>("Pool_Effect");
    ComponentRegistry::Register<Pool_Sound>("Pool_Sound");
    ComponentRegistry::Register<ParticleDestroySelf>("ParticleDestroySelf");
    GameSupport::BuffInit = [] { BuffMgr::Inst().Init(); };
    GameSupport::BuffUpdate = [] { BuffMgr::Inst().BuffUpdate(); };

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
    ComponentRegistry::Register<gc::Animator>("Animator");
    ComponentRegistry::Register<gc::AudioSource>("AudioSource");
    ComponentRegistry::Register<gc::TweenAnimation>("TweenAnimation");
    ComponentRegistry::Register<gc::ObjectPool>("ObjectPool");
    ComponentRegistry::Register<gc::RigidBody2D>("RigidBody2D");
    ComponentRegistry::Register<gc::BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<gc::CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<gc::PolygonCollider2D>("PolygonCollider2D");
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
