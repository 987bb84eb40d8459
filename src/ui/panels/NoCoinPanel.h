#pragma once
// The offer for a player short of coins: free coins for a rewarded video ("freecoin"). A
// watched video flies the coins in from the button and closes the offer; a video that fails or
// is not ready leaves it open and grants nothing.
#include "platform/Ref.h"
#include "ui/framework/PopupPanel.h"

namespace gc {
class Button;
class Text;
} // namespace gc

class NoCoinPanel : public PopupPanel {
public:
    gc::Ref<gc::Button> GetBtn;   // "Root/Get"
    gc::Ref<gc::Button> CloseBtn; // "Root/Close"
    gc::Ref<gc::Text> NumTmp;     // "Root/Num"
    int CoinNum = 0;

    void Awake() override;
    void Init() override;
    void Init(int num);
    void Close() override;
    void CloseBtnCB() override;
    void GetBtnCB();
};
