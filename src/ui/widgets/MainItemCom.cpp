/*
 * Overrides two hooks of the base row: a sound, and a value text that stays empty for every item
 * other than 1001.
 */
#include "ui/widgets/MainItemCom.h"

#include "core/SceneExtension.h"
#include "fx/AudioControl.h"
#include "progression/BaseItemModel.h"

void MainItemCom::AddLVCB() { AudioControl::ShowSFX("天赋或战车升级成功音效", 2); }

std::string MainItemCom::ValueStr() const {
    if (!ItemModel || ItemModel->ID != 1001) return std::string();
    std::string s = SceneExtension::ToNumString(ItemModel->Value(), 2);
    // With 100 now and 120 at the next level this adds "+20"; at the top level nothing is added.
    if (!ItemModel->IsMax())
        s += " <color=#30ff06>+" + SceneExtension::ToNumString(ItemModel->NextValue() - ItemModel->Value(), 0);
    return s;
}
