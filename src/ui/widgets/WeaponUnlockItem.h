#pragma once
// One weapon line in the weapon workshop: its rank picture and name, its attack with the next
// level's gain, an upgrade button with the price, and a lock cover while the line lags behind
// the car's rank, whose price button unlocks it at the car's rank and shows the new weapon.
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc
class BaseBuyButton;
class WeaponItemModel;

class WeaponUnlockItem : public gc::Component {
public:
    gc::Ref<gc::Button> UpgradeBtn;     // "Upgrade"
    gc::Ref<gc::Text> NumTmp;           // "Upgrade/Num"
    gc::Ref<gc::Text> MaxTmp;           // "Max"
    gc::Ref<gc::Text> NameTmp;          // "Name"
    gc::Ref<gc::Image> IconImg;         // "GearUI/Icon"
    gc::Ref<gc::Text> AttackValueTmp;   // "Attack/AttackValue"
    gc::Ref<gc::Node> LockTra;          // "Lock"
    gc::Ref<BaseBuyButton> UnlockBtn;   // "Lock/Unlock"
    WeaponItemModel* ItemModel = nullptr;
    int Index = 0;

    void Awake() override;
    void OnDestroy() override;
    void Init(int index, WeaponItemModel* itemModel);
    void RefreshUI(const EvtParam* args);
    void RefreshLockState();
    void RefreshIcon();
    void UpgradeBtnCB();
    void AddLV(bool ifConsume);

private:
    void Unlock();
    void OnCurrencyChange(const EvtParam&) { RefreshUI(nullptr); }
};
