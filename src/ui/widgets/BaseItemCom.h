#pragma once
// Base of the upgrade rows: name, level, value, price, and three ways up: tapping or holding the
// row itself (the hold repeats), its "Buy" button, and a free level for a rewarded video, offered
// only while the player cannot afford the next level and then not again for 30 seconds. A tap or
// a buy the wallet cannot pay opens the free-coin offer instead and pays nothing.
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>

namespace gc {
class Button;
class Image;
class Text;
} // namespace gc
class BaseItemModel;
class LongPressButton;

class BaseItemCom : public gc::Component {
public:
    static constexpr float kAdCoolDown = 30;

    gc::Ref<LongPressButton> Btn;     // the row itself
    gc::Ref<gc::Button> ADButtonBtn;  // "ADButton"
    gc::Ref<gc::Button> BuyBtn;       // "Buy"
    gc::Ref<gc::Text> NameTmp, LvTmp, InfoTmp, ValueTmp, MaxTmp, ConsumeTmp; // by their names
    gc::Ref<gc::Image> IconImg;       // "Image/Icon"
    int Index = 0;
    bool ShowAD = true;
    bool IsWaitAD = false;
    BaseItemModel* ItemModel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    virtual void Init(BaseItemModel* itemModel);
    // After a level up; nothing in the base.
    virtual void AddLVCB() {}
    virtual std::string ValueStr() const;
    // args: an item event's payload ([id, ...]) or null; a payload of another item is ignored.
    virtual void RefreshUI(const EvtParam* args);
    void AddLV(bool ifConsume);
    void BuyBtnCB();
    void ADButtonCB();

protected:
    // The payload names another item than this row's.
    bool IsForOtherItem(const EvtParam* args) const;

private:
    void OnCurrencyChange(const EvtParam&) { RefreshUI(nullptr); }
    gc::Routine IAdCoolDown();
};
