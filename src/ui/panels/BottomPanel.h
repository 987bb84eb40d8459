#pragma once
// Base of the pages the bottom bar switches between (level selector, weapon workshop, research,
// shop). A page lies between the main panel and its bars: its sort order is the main panel's
// plus one. Its close button closes the page itself.
#include "ui/framework/BasePanel.h"

class BottomPanel : public BasePanel {
public:
    virtual float ShowScale() const { return 0.5f; }
    virtual void BackGroundBtnCB() {}
    void Init() override;
    void CloseBtnCB() override;
};
