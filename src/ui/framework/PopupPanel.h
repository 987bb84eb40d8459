#pragma once
// Base of the pop-up dialogs: on opening, the dark "BackGround" fades in to its own alpha over
// 0.5 s, the dialog "Root" punches its scale by 0.1 and the panel-open sound plays.
#include "ui/framework/BasePanel.h"

class PopupPanel : public BasePanel {
public:
    bool IsChangeSize() const { return true; }
    void Init() override;
};
