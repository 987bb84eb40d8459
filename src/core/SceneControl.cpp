#include "core/SceneControl.h"

#include "platform/Engine.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/LoadPanel.h"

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
    if (showLoad && UIRoot::Inst) UIRoot::Inst->Add<LoadPanel>()->Show(1.5f, nullptr);
    LoadByName(sceneType);
}

void SceneControl::LoadSceneFast(SceneType sceneType, LevelType levelType, std::function<void()> cb) {
    CurrentScene = sceneType;
    SceneStartCB = std::move(cb);
    SetWorldLevelType(levelType);
    UIRoot* root = UIRoot::Inst.Get();
    if (!root) {
        LoadByName(sceneType);
        return;
    }
    root->SetMask(true, 0, [sceneType] {
        LoadByName(sceneType);
        if (UIRoot::Inst) UIRoot::Inst->SetMask(false, 0.5f, nullptr);
    });
}
