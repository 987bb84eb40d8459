#pragma once
// A level gear: in a group with a main gear it adds its value to the charging speed of the
// group's function gears. Two equal level gears below the top level merge into the next level.
// The label "LV" shows 2^(LV-1); the picture is "Icon/Gear/Gear_Lv_<LV>".
#include "board/BaseGear.h"

namespace gc {
class WorldText;
}

class LevelGear : public BaseGear {
public:
    int LV = 1;
    gc::Ref<gc::WorldText> LVTmp;
    float Value = 0;
    bool IsShow = true;

    void Awake() override;
    void Init(const GearCreatData* creatData) override;
    BaseGearType GearType() const override { return BaseGearType::Level; }
    int GearLV() const override { return LV; }
    void SetShowState(bool isShow);

    // The speed a level adds (0 outside levels 1 to 6).
    static float ValueOf(int lv);
};
