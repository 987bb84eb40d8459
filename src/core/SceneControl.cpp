/*
 * Records the scene and callback and passes on the level type before either path asks the engine
 * to load, with the interface reached through optional hooks.
 */
#include "core/SceneControl.h"

#include "platform/Engine.h"

namespace {

void SetWorldLevelType(LevelType levelType) {
    if (SceneControl::SetLevelType) SceneControl::SetLevelType(levelType);
}

void LoadByName(SceneType sceneType) { gc::Engine::Inst().Scenes().LoadScene(SceneName(sceneType)); }

} // namespace

void SceneControl::LoadScene(SceneType sceneType, LevelType levelType, bool showLoad, std::function<void()> cb) {
    CurrentScene = sceneType;
    SceneStartCB = std::move(cb);
    SetWorldLevelType(levelType);
    if (showLoad && ShowLoading) ShowLoading();
    LoadByName(sceneType);
}

void SceneControl::LoadSceneFast(SceneType sceneType, LevelType levelType, std::function<void()> cb) {
    CurrentScene = sceneType;
    SceneStartCB = std::move(cb);
    SetWorldLevelType(levelType);
    // An unset hook or a false answer means the action will not run, so the scene is loaded
    // directly below.
    const bool covered = SetMask && SetMask(1, 0, [sceneType] {
        LoadByName(sceneType);
        SetMask(0, 0.5f, nullptr);
    });
    if (!covered) LoadByName(sceneType);
}
