#include "ui/panels/ShopPanel.h"

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

void ShopPanel::Awake() {
    EquipRootTra = node()->Find("Root/EquipRoot");
    ResourcesRootTra = node()->Find("Root/ResourcesRoot");
    SelectShowImg = node()->Find("Root/BtnList/SelectShow");
    EquipBtn = ChildAt<gc::Button>("Root/BtnList/Equip");
    ResourceBtn = ChildAt<gc::Button>("Root/BtnList/Resource");
    EquipTmp = ChildAt<gc::Text>("Root/BtnList/Equip/Text");
    ResourceTmp = ChildAt<gc::Text>("Root/BtnList/Resource/Text");
}

void ShopPanel::Init() {
    BottomPanel::Init();
    if (EquipBtn) EquipBtn->AddListener([this] { Select(true); });
    if (ResourceBtn) ResourceBtn->AddListener([this] { Select(false); });
    Select(true);
}

void ShopPanel::Close() {
    BottomPanel::Close();
    for (gc::Button* b : {EquipBtn.Get(), ResourceBtn.Get()})
        if (b) b->RemoveAllListeners();
}

void ShopPanel::Select(bool equip) {
    if (EquipRootTra) EquipRootTra->SetActive(equip);
    if (ResourcesRootTra) ResourcesRootTra->SetActive(!equip);
    gc::Button* chosen = equip ? EquipBtn.Get() : ResourceBtn.Get();
    if (gc::Node* marker = SelectShowImg.Get(); marker && chosen) {
        gc::Tweens::Kill(marker);
        gc::Tweens::LocalMoveX(marker, chosen->node()->LocalPosition().x, 0.25f);
    }
    const gc::Color white{1, 1, 1, 1};
    if (EquipTmp) EquipTmp->SetColor(equip ? SelectColor : white);
    if (ResourceTmp) ResourceTmp->SetColor(equip ? white : SelectColor);
}
