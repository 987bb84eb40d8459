#pragma once
// The pop-up describing a fight gear: its icon ("Root/GearUI/Icon"), name ("Root/Top/Text_Title"),
// tip ("Root/Tip/TipInfo"), description ("Root/Info") and the board price of a fight-gear
// function gear ("Root/Num", the creation row 301). "Root/OK" and "Root/Close" close it.
#include "platform/Ref.h"
#include "ui/framework/PopupPanel.h"

namespace gc {
class Button;
class Image;
class Text;
} // namespace gc
struct FightGearData;
struct GearFuncData;

class FightGearInfoPanel : public PopupPanel {
public:
    gc::Ref<gc::Text> InfoTmp;
    gc::Ref<gc::Button> OKBtn;
    gc::Ref<gc::Image> IconImg;
    gc::Ref<gc::Button> CloseBtn;
    gc::Ref<gc::Text> NumTmp;
    gc::Ref<gc::Text> Text_TitleTmp;
    gc::Ref<gc::Text> TipInfoTmp;
    const FightGearData* Data = nullptr;
    const GearFuncData* FuncData = nullptr;

    void Awake() override;
    void Init() override;
    void Init(const FightGearData& data);
    void Close() override;
    void CloseBtnCB() override;
};
