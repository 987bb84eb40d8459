/*
 * Turns a level number into the gear's speed value, picture and label; LV must be set before Init,
 * which reads it for all three.
 */
#include "board/LevelGear.h"

#include "board/GearLook.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

#include <string>

void LevelGear::Awake() {
    BaseGear::Awake();
    if (gc::Node* label = node()->Find("LV")) LVTmp = label->Get<gc::WorldText>();
}

float LevelGear::ValueOf(int lv) { return lv >= 1 && lv <= 6 ? 0.025f * static_cast<float>(lv) : 0.f; }

void LevelGear::Init(const GearCreatData* creatData) {
    BaseGear::Init(creatData);
    Value = ValueOf(LV);
    if (gc::SpriteRenderer* picture = Picture()) picture->SetSpritePath("Icon/Gear/Gear_Lv_" + std::to_string(LV));
    // LV 5 shows 16; the limit of 31 keeps the shift at 1 << 30 or less, inside an int.
    if (LVTmp && LV >= 1 && LV <= 31) LVTmp->SetText(std::to_string(1 << (LV - 1)));
}

void LevelGear::SetShowState(bool isShow) { GearLook::SetShowState(*this, IsShow, isShow); }
