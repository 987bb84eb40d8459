#include "board/ReadyScene.h"

#include "fx/AudioControl.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"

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
}

void ReadyScene::ShowMap(const std::string& mapName) {
    if (!MapDictionary.contains(mapName) || !MapDictionary[mapName]) {
        const std::string path = "Map/" + mapName;
        gc::Node* map = gc::Resources::HasTemplate(path) ? gc::Resources::Instantiate(path, MapListTra.Get()) : nullptr;
        if (!map) {
            gc::Log::Info("ReadyScene ShowMap " + mapName + ": no backdrop template");
            return;
        }
        gc::Vec3 p = map->LocalPosition();
        map->SetLocalPosition({p.x, 2.5f, p.z});
        MapDictionary[mapName] = map;
    }
    for (auto& [name, map] : MapDictionary)
        if (map) map->SetActive(name == mapName);
}
