#pragma once
// The weapon workshop page: the car's rank picture and name beside the next rank's with the
// coin price to advance (hidden at the last rank), the car's upgrade row, and one entry per
// weapon line under "Root/List". Advancing the car opens the rank-up pop-up and locks the weapon
// lines that now lag behind until they are unlocked again.
#include "platform/Ref.h"
#include "ui/panels/BottomPanel.h"

#include <vector>

namespace gc {
class Image;
class Node;
class Text;
} // namespace gc
class BaseBuyButton;
class MainItemCom;
class WeaponItemModel;
class WeaponUnlockItem;

class WeaponPanel : public BottomPanel {
public:
    gc::Ref<MainItemCom> CarItemComBtn; // "Root/Upgrade/CarItemCom"
    gc::Ref<BaseBuyButton> BuyBtn;      // "Root/Upgrade/Buy"
    gc::Ref<gc::Text> NumTmp;           // "Root/Upgrade/Buy/Num"
    gc::Ref<gc::Image> OldImg;          // "Root/Upgrade/Old"
    gc::Ref<gc::Text> OldNameTmp;       // "Root/Upgrade/OldName"
    gc::Ref<gc::Image> NewImg;          // "Root/Upgrade/New"
    gc::Ref<gc::Text> NewNameTmp;       // "Root/Upgrade/NewName"
    gc::Ref<gc::Node> ListTra;          // "Root/List"
    WeaponItemModel* Model = nullptr;
    std::vector<gc::Ref<WeaponUnlockItem>> WeaponItems;

    void Awake() override;
    void Init() override;
    void InitUI();
    void RefreshUI();
    // Runs after the buy button has taken the coins.
    void BuyBtnCB();
};
