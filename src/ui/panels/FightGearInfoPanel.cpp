/*
 * Fills a pop-up with the texts and icon of one fight gear. The Init without arguments wires both
 * buttons to the same close handler, and the Init with data fills the widgets, so a complete
 * pop-up needs both. Close removes the listeners again.
 */
#include "ui/panels/FightGearInfoPanel.h"

#include "core/DataContral.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/framework/NodeFind.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/GearUIItem.h"

#include <string>

void FightGearInfoPanel::Awake() {
    InfoTmp = FindIn<gc::Text>(node(), "Root/Info");
    OKBtn = FindIn<gc::Button>(node(), "Root/OK");
    IconImg = FindIn<gc::Image>(node(), "Root/GearUI/Icon");
    CloseBtn = FindIn<gc::Button>(node(), "Root/Close");
    NumTmp = FindIn<gc::Text>(node(), "Root/Num");
    Text_TitleTmp = FindIn<gc::Text>(node(), "Root/Top/Text_Title");
    TipInfoTmp = FindIn<gc::Text>(node(), "Root/Tip/TipInfo");
}

void FightGearInfoPanel::Init() {
    PopupPanel::Init();
    for (gc::Button* b : {CloseBtn.Get(), OKBtn.Get()})
        if (b) b->AddListener([this] { CloseBtnCB(); });
}

void FightGearInfoPanel::Init(const FightGearData& data) {
    // Just the address is kept, so the caller's data must outlive any use of Data; a temporary
    // would leave it dangling.
    Data = &data;
    FuncData = GearUIItem::FuncOf(data);
    if (IconImg) IconImg->SetSpritePath(GearUIItem::IconOf(data));
    if (TipInfoTmp) TipInfoTmp->SetText(data.TipInfo);
    if (Text_TitleTmp) Text_TitleTmp->SetText(data.Name);
    if (InfoTmp) InfoTmp->SetText(data.Info);
    const GearCreatData* price = DataContral::ExcleData().GetGearCreatData(301);
    // When the row is not found the label is emptied, so no placeholder from the template is shown
    // as a price.
    if (NumTmp) NumTmp->SetText(price ? std::to_string(price->Price) : std::string());
}

void FightGearInfoPanel::Close() {
    PopupPanel::Close();
    for (gc::Button* b : {CloseBtn.Get(), OKBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void FightGearInfoPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<FightGearInfoPanel>();
}
