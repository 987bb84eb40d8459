#pragma once
// The free-resources offer of one currency: watching a rewarded video (named after the currency,
// "Coin" or "Diamond") flies the offer's amount into the wallet and closes the offer. The day's
// free uses (one counter for both currencies) show as "left/all"; the first use of a day pays
// double, as the double marks say, and once the uses are spent the lock covers the button.
#include "core/Enums.h"
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <string>

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc

class ResourcesItemPanel : public BasePanel {
public:
    gc::Ref<gc::Button> ADButtonBtn; // "Root/ADButton"
    gc::Ref<gc::Text> ScaleTmp;      // "Root/ADButton/ADScale"
    gc::Ref<gc::Node> LockImg;       // "Root/Lock"
    gc::Ref<gc::Text> NameTmp;       // "Root/Name"
    gc::Ref<gc::Image> IconImg;      // "Root/Icon"
    gc::Ref<gc::Text> NumTmp;        // "Root/Num"
    gc::Ref<gc::Node> DoubleIconImg; // "Root/Num/DoubleIcon"
    gc::Ref<gc::Node> DoubleTitleImg; // "Root/DoubleTitle"
    gc::Ref<gc::Button> CloseBtn;    // "Root/Close"
    CurrencyType currencyType = CurrencyType::Coin;
    int RewardNum = 0;

    std::string SaveKey() const { return {}; }
    // What a watched video pays now: the amount, doubled on the day's first use.
    int PayNum() const;

    void Awake() override;
    void Init() override;
    void Init(int type);
    void Refresh();
    void Close() override;
    void CloseBtnCB() override;
    void ADButtonBtnCB();

private:
    // The day's uses so far and the free uses of the day.
    int UseNum() const;
    int FreeNum() const;
};
