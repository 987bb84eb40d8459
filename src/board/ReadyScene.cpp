#include "board/ReadyScene.h"

#include "core/SceneControl.h"
#include "fx/AudioControl.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"

void ReadyScene::Start() {
    gc::Log::Info("ReadyScene Start [placeholder: the workshop is not built yet]");
    if (AudioControl::Inst) AudioControl::Inst->ShowMusic("主界面循环");
    gc::Node* fight = node()->Find("Canvas/FightBtn");
    if (auto* button = fight ? fight->Get<gc::Button>() : nullptr)
        button->AddListener([] { SceneControl::LoadScene(SceneType::MainScene, LevelType::Main, true, nullptr); });
}
