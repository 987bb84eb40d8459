/*
 * Fills the workshop scene with its panel, music and an endless parade of walkers, and switches
 * the street backdrop. Start launches the IParade coroutine, which calls CreateWalker once or
 * twice per round and then waits; each walker is destroyed when its tween completes. ShowMap is
 * called from outside and keeps loaded backdrops in MapDictionary, which Awake empties, so showing
 * a name again normally just switches nodes on and off.
 */
#include "board/ReadyScene.h"

#include "battle/BaseEnemy.h"
#include "core/DataContral.h"
#include "fx/AudioControl.h"
#include "platform/Collider2D.h"
#include "platform/Random.h"
#include "platform/RigidBody2D.h"
#include "platform/Tweens.h"
#include "progression/PlayerModel.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"

namespace {

constexpr int kSkins = 3;

} // namespace

void ReadyScene::Awake() {
    SceneService::Awake();
    EnemyListTra = node()->Find("EnemyList");
    MapListTra = node()->Find("MapList");
    MapDictionary.clear();
}

void ReadyScene::Start() {
    gc::Log::Info("ReadyScene Start");
    if (UIRoot::Inst) {
        // The main panel stays open under the fight with its bars hidden; coming back, the
        // workshop opens a fresh one.
        UIRoot::Inst->Close<MainPanel>();
        UIRoot::Inst->Add<MainPanel>();
    }
    if (AudioControl::Inst) AudioControl::Inst->ShowMusic("主界面循环");
    StartCoroutine(IParade());
}

gc::Routine ReadyScene::IParade() {
    while (true) {
        const int walkers = gc::Random::RangeInclusive(1, 2);
        for (int i = 0; i < walkers; ++i) CreateWalker();
        co_await gc::Wait{gc::Random::Range(0.5f, 3.0f)};
    }
}

void ReadyScene::CreateWalker() {
    const auto& configs = DataContral::Config.LevelConfigs;
    if (configs.empty() || !DataContral::Player) return;
    // Level type 0 takes the first config, any other type the second; with a single config the
    // clamp gives min(1, 0) = 0.
    const std::size_t which = DataContral::CurrentLevelModel().LevelTypeIndex() == 0 ? 0 : std::min<std::size_t>(1, configs.size() - 1);
    if (configs[which].Enemys.empty()) return;
    gc::Node* walker = gc::Resources::Instantiate(configs[which].Enemys[0], EnemyListTra.Get());
    if (!walker) return;
    if (auto* body = walker->Get<gc::RigidBody2D>()) body->SetEnabled(false);
    for (std::size_t i = 0; i < walker->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<gc::Collider2D*>(walker->ComponentAt(i))) collider->SetEnabled(false);
    if (gc::Node* labels = walker->Find("UI")) labels->SetActive(false);
    walker->SetLocalPosition({gc::Random::Range(6.5f, 10.0f), 2.2f, gc::Random::Range(-1.3f, 1.3f)});
    // A random look among the walkers' drawn skins.
    if (auto* enemy = walker->Get<BaseEnemy>()) enemy->SwitchSkin(gc::Random::RangeInclusive(1, kSkins));
    // The duration follows the distance so that walkers share a speed of 2.5 units per second:
    // from x = 7.5 one covers 17.5 units in 7 s.
    const float distance = walker->LocalPosition().x + 10;
    // The callback checks a Ref, not a raw pointer, as the walker may be gone before the tween
    // ends.
    gc::Ref<gc::Node> ref = walker;
    gc::Tweens::LocalMoveX(walker, -10, distance / 2.5f).SetEase(gc::Ease::Linear).OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

void ReadyScene::ShowMap(const std::string& mapName) {
    // A name whose node is gone is loaded again, just like a name not seen before.
    if (!MapDictionary.contains(mapName) || !MapDictionary[mapName]) {
        const std::string path = "Map/" + mapName;
        gc::Node* map = gc::Resources::HasTemplate(path) ? gc::Resources::Instantiate(path, MapListTra.Get()) : nullptr;
        if (!map) {
            gc::Log::Info("ReadyScene ShowMap " + mapName + ": no backdrop template");
            // Leaving here keeps the earlier backdrop on show, since nothing has been hidden yet.
            return;
        }
        gc::Vec3 p = map->LocalPosition();
        map->SetLocalPosition({p.x, 2.5f, p.z});
        MapDictionary[mapName] = map;
    }
    for (auto& [name, map] : MapDictionary)
        if (map) map->SetActive(name == mapName);
}
