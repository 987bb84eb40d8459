#include "ui/panels/CompletePanel.h"

#include "core/SceneControl.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

void CompletePanel::Init() {
    BasePanel::Init();
    if (gc::Node* back = node()->Find("View/Root/ReturnBtn"))
        if (auto* button = back->Get<gc::Button>())
            button->AddListener([self = gc::Ref<CompletePanel>(this)] {
                if (CompletePanel* panel = self.Get()) panel->Destroy();
                SceneControl::LoadScene(SceneType::ReadyScene, LevelType::Main, true, nullptr);
            });
}

void CompletePanel::Show(bool result, int houseIndex) {
    Result = result;
    // A won level ended past its last area, a lost one in the area it was fighting: either way
    // the index counts the areas cleared.
    Cleared = std::max(0, houseIndex);
    if (gc::Node* title = node()->Find("View/Root/Title"))
        if (auto* t = title->Get<gc::Text>()) t->SetText(result ? "胜利！" : "战车被摧毁");
    if (gc::Node* info = node()->Find("View/Root/Info"))
        if (auto* t = info->Get<gc::Text>()) t->SetText("已清理区域 " + std::to_string(Cleared));
}
