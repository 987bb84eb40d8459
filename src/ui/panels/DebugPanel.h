#pragma once
// The developer's currency panel: 100,000 coins or 1,000 diamonds a tap. The main panel's hidden
// tap counter opens it, only while the debug flag is set.
#include "ui/framework/BasePanel.h"

class DebugPanel : public BasePanel {
public:
    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void AddCoinBtnCB();
    void AddDiamondBtnCB();
};
