/*
 * Shows the gear's factor as picture and label. Multiple must be set before Init, which formats it
 * once so both use the same text.
 */
#include "board/MultipleGear.h"

#include "board/GearLook.h"
#include "core/SceneExtension.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

void MultipleGear::Awake() {
    BaseGear::Awake();
    // The label is optional: without an LV child MultipleTmp stays unset and Init skips the text.
    if (gc::Node* label = node()->Find("LV")) MultipleTmp = label->Get<gc::WorldText>();
}

void MultipleGear::Init(const GearCreatData* creatData) {
    BaseGear::Init(creatData);
    const std::string factor = SceneExtension::ToNumString(Multiple, 2);
    if (gc::SpriteRenderer* picture = Picture()) picture->SetSpritePath("Icon/Gear/Gear_Multiple_" + factor);
    if (MultipleTmp) MultipleTmp->SetText("x" + factor);
}

void MultipleGear::SetShowState(bool isShow) { GearLook::SetShowState(*this, IsShow, isShow); }
