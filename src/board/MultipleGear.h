#pragma once
// A multiple gear (×1.5 or ×2): in a group with a main gear the factors of its multiple gears
// add up and multiply the charging speed of the group's function gears. The label "LV" shows
// "x" and the factor; the picture is "Icon/Gear/Gear_Multiple_<factor>".
#include "board/BaseGear.h"

namespace gc {
class WorldText;
}

class MultipleGear : public BaseGear {
public:
    float Multiple = 1;
    gc::Ref<gc::WorldText> MultipleTmp;
    bool IsShow = true;

    void Awake() override;
    void Init(const GearCreatData* creatData) override;
    BaseGearType GearType() const override { return BaseGearType::Multiple; }
    void SetShowState(bool isShow);
};
