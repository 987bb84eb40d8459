#pragma once
// The workshop scene's controller: on its first frame it opens the main panel, plays the menu
// music and starts the parade: harmless zombies (no physics body, no labels) walking across the
// street from right to left, one or two every 0.5 to 3 s. The level selector asks it to show
// the street backdrop of the level it shows (ShowMap): backdrops "Map/<name>" are loaded once
// under "MapList" and stay, hidden, until the scene ends; exactly one shows.
#include "core/SceneService.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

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

private:
    gc::Routine IParade();
    void CreateWalker();
};
