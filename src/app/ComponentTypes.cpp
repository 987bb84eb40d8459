#include "app/ComponentTypes.h"

#include "app/BoardKeys.h"
#include "battle/AttackAnimatorCB.h"
#include "battle/BaseStateBehaviour.h"
#include "battle/GameControl.h"
#include "board/FuncGear_Creat.h"
#include "board/FuncGear_Persistent.h"
#include "board/GameSeat.h"
#include "board/GearBG.h"
#include "board/GearControl.h"
#include "board/LevelGear.h"
#include "board/MainGear.h"
#include "board/MultipleGear.h"
#include "board/ReadyScene.h"
#include "board/ReadySeat.h"
#include "core/Const.h"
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
#include "progression/PlayerModel.h"
#include "progression/RedPointTree.h"
#include "services/SDKManager.h"
#include "services/TapTapControl.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/FightPanel.h"
#include "ui/panels/MainPanel.h"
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
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<FightPanel>("FightPanel");
    ComponentRegistry::Register<AssemblePanel>("AssemblePanel");
    ComponentRegistry::Register<MainPanel>("MainPanel");
    // The gear board.
    ComponentRegistry::Register<GearControl>("GearControl");
    ComponentRegistry::Register<GearBG>("GearBG");
    ComponentRegistry::Register<GameSeat>("GameSeat");
    ComponentRegistry::Register<ReadySeat>("ReadySeat");
    ComponentRegistry::Register<MainGear>("MainGear");
    ComponentRegistry::Register<LevelGear>("LevelGear");
    ComponentRegistry::Register<MultipleGear>("MultipleGear");
    ComponentRegistry::Register<FuncGear_Creat>("FuncGear_Creat");
    ComponentRegistry::Register<FuncGear_Persistent>("FuncGear_Persistent");
    ComponentRegistry::Register<AttackAnimatorCB>("AttackAnimatorCB");
    gc::StateMachineBehaviour::Register<BaseStateBehaviour>("BaseStateBehaviour");
    ComponentRegistry::Register<Pool_OBJ>("Pool_OBJ");
    ComponentRegistry::Register<Pool_Effect>("Pool_Effect");
    ComponentRegistry::Register<Pool_Sound>("Pool_Sound");
    ComponentRegistry::Register<ParticleDestroySelf>("ParticleDestroySelf");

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

    // The model tree builds on core, so the hub and the scene switch are handed it here.
    DataContral::NewPlayerModel = [](std::shared_ptr<PlayerInfo> data) { return std::make_shared<PlayerModel>(data); };
    DataContral::PlayerLaterInit = [](PlayerModel& player) { player.LaterInit(); };
    SceneControl::SetLevelType = [](LevelType type) {
        if (DataContral::Player) DataContral::CurrentWorld().SetLevelType(type);
    };
}

namespace {

// The current world, or null before the boot has built the models.
WorldModel* World() { return DataContral::Player ? &DataContral::CurrentWorld() : nullptr; }

// A whole number at the start of text followed by the rest ("1001.lv" -> 1001, "lv").
std::optional<std::pair<int, std::string>> SplitId(const std::string& text) {
    const auto dot = text.find('.');
    const std::string head = text.substr(0, dot);
    if (head.empty() || head.size() > 9 || head.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::pair{std::stoi(head), dot == std::string::npos ? std::string() : text.substr(dot + 1)};
}

// An upgradable item's level and rank by id: the car and its weapons, then the magic cubes.
std::optional<nlohmann::json> ItemKey(const std::string& rest) {
    const auto id = SplitId(rest);
    WorldModel* world = World();
    if (!id || !world || (id->second != "lv" && id->second != "rank")) return std::nullopt;
    const BaseItemInfo* info = nullptr;
    for (const WeaponItemModel* item : world->EvolveSystem->ItemModels)
        if (item->ID == id->first) info = item->Info;
    for (const MagicCubeItemModel* cube : world->MagicCube->Items)
        if (cube->ID == id->first) info = cube->Info;
    if (!info) return std::nullopt;
    return nlohmann::json(id->second == "lv" ? info->Lv : info->Rank);
}

void AddWalletKey(const std::string& key, CurrencyType type) {
    using nlohmann::json;
    gc::AutomationKeys::Add(
        key, [type] { return World() ? json(World()->GetCurrency(type)) : json(); },
        [type](const json& v) -> std::string {
            if (!World()) return "the models are not built yet";
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > Const::MaxCurrency) return "takes a number from 0 to 1e15";
            World()->SetCurrency(type, v.get<float>() - World()->GetCurrency(type));
            return "";
        });
}

void RegisterProgressionKeys() {
    using gc::AutomationKeys;
    using nlohmann::json;
    AddWalletKey("coin", CurrencyType::Coin);
    AddWalletKey("diamond", CurrencyType::Diamond);
    AutomationKeys::Add("level.current", [] { return World() ? json(World()->CurrentLevel()) : json(); });
    AutomationKeys::Add("level.max", [] { return World() ? json(World()->MaxLevelIndex()) : json(); });
    AutomationKeys::Add("weapon.rank", [] { return World() ? json(World()->CurrentWeaponRank()) : json(); });
    for (WeaponType type : {WeaponType::Gear, WeaponType::Flamethrower, WeaponType::Gatling, WeaponType::Empty})
        AutomationKeys::Add(std::string("weapon.rank.") + WeaponTypeName(type),
                            [type] { return World() ? json(World()->GetWeaponRank(type)) : json(); });
    AutomationKeys::AddPrefix("item.", ItemKey);
    AutomationKeys::AddPrefix("study.", [](const std::string& rest) -> std::optional<json> {
        const auto id = SplitId(rest);
        if (!id || id->second != "lv" || !World() || !World()->Study->GetStudyItem(id->first)) return std::nullopt;
        return json(World()->Study->GetLV(id->first));
    });
    AutomationKeys::AddPrefix("attribute.", [](const std::string& rest) -> std::optional<json> {
        const auto id = SplitId(rest);
        if (!id || !id->second.empty() || !World()) return std::nullopt;
        for (AttributeType type : AllAttributeTypes)
            if (static_cast<int>(type) == id->first) return json(World()->EvolveSystem->GetAttribute(type));
        return std::nullopt;
    });
    AutomationKeys::AddPrefix("fightgear.", [](const std::string& rest) -> std::optional<json> {
        const auto slot = SplitId(rest);
        if (!slot || !slot->second.empty() || !World() || slot->first >= static_cast<int>(World()->FightGears.size()))
            return std::nullopt;
        const FightGearModel& gear = World()->FightGears[slot->first];
        return json(gear.HasGear() ? gear.GearID() : 0);
    });
    AutomationKeys::AddPrefix("box.", [](const std::string& rest) -> std::optional<json> {
        const auto level = SplitId(rest);
        if (!level || !World() || level->first >= static_cast<int>(World()->Levels.size())) return std::nullopt;
        const auto box = SplitId(level->second);
        if (!box || !box->second.empty() || box->first > 2) return std::nullopt;
        return json(World()->Levels[level->first]->GetPartState(box->first));
    });
    AutomationKeys::AddPrefix("redpoint.", [](const std::string& path) -> std::optional<json> {
        return json(RedPointTree::Inst().GetRedPointCnt(path));
    });
}

} // namespace

void RegisterAutomationKeys() {
    RegisterBoardKeys();
    using gc::AutomationKeys;
    using nlohmann::json;
    RegisterProgressionKeys();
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
