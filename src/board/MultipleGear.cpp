#include "board/MultipleGear.h"

#include "board/GearLook.h"
#include "core/SceneExtension.h"
#include "platform/Node.h"
#include "platform/WorldText.h"

void MultipleGear::Awake() {
    BaseGear::Awake();
    if (gc::Node* label = node()->Find("LV")) MultipleTmp = label->Get<gc::WorldText>();
}

void MultipleGear::Init(const GearCreatData* creatData) {
    BaseGear::Init(creatData);
    if (MultipleTmp) MultipleTmp->SetText("x" + SceneExtension::ToNumString(Multiple, 2));
}

void MultipleGear::SetShowState(bool isShow) { GearLook::SetShowState(*this, IsShow, isShow); }
