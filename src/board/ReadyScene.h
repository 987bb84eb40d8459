#pragma once
// The workshop scene's controller: on its first frame it opens the main panel and plays the
// menu music. The level selector asks it to show the street backdrop of the level it shows
// (ShowMap): backdrops "Map/<name>" are loaded once under "MapList" and stay, hidden, until the
// scene ends; exactly one shows.
#include "core/SceneService.h"
#include "platform/Ref.h"

#include <map>
#include <string>

namespace gc {
class Node;
}

class ReadyScene : public SceneService<ReadyScene, false> {
public:
    gc::Ref<gc::Node> EnemyListTra; // "EnemyList"
    gc::Ref<gc::Node> MapListTra;   // "MapList"
    std::map<std::string, gc::Ref<gc::Node>> MapDictionary;

    void Awake() override;
    void Start() override;
    void ShowMap(const std::string& mapName);
};
